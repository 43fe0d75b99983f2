#pragma once

#include <string>

#include "core/handle.h"

namespace engine {

/// The operating system's on-screen keyboard: it edits a text of its own, which its user polls.
class SystemKeyboard {
public:
    enum class Status { Closed, Open, Done, Cancelled };

    virtual ~SystemKeyboard() = default;

    /// Begins an edition of `text`, in the place of any other.
    virtual void open(std::string text) = 0;
    virtual void close() = 0;

    virtual Status status() const = 0;
    virtual std::string text() const = 0;
};

/// Stands in for it with the window's text input: Enter is done, and Escape cancels.
class TextInputKeyboard final : public SystemKeyboard, public core::Tracked {
public:
    void open(std::string text) override;
    void close() override { _status = Status::Closed; }

    Status status() const override { return _status; }
    std::string text() const override;

private:
    void readInput();

    Status _status = Status::Closed;
    std::u32string _characters;
};

}  // namespace engine
