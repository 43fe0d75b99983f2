/*
 * Describes what a key means, apart from how it is drawn or pressed. A holder of a VKey calls
 * accept, which calls back the visit overload for the concrete kind, so that the visitor decides
 * what the key does without casts. Keys themselves hold no pressed or shifted state.
 */
#pragma once

#include <string>

/// The kinds of key of the on-screen keyboard.
namespace kav::ui::utils::components::virtualKeyboard {

struct BackspaceVKey;
struct CharVKey;
struct EnterVKey;
struct ShiftVKey;

// A new kind of key needs an overload here, and then each concrete visitor must implement it to
// compile.
class VKeyVisitor {
public:
    virtual void visit(const CharVKey& key) = 0;
    virtual void visit(const BackspaceVKey& key) = 0;
    virtual void visit(const EnterVKey& key) = 0;
    virtual void visit(const ShiftVKey& key) = 0;

protected:
    // Protected and not virtual: a visitor cannot be deleted through this interface.
    ~VKeyVisitor() = default;
};

struct VKey {
    virtual ~VKey() = default;

    virtual void accept(VKeyVisitor& visitor) const = 0;
    /// Its label.
    virtual std::string text() const = 0;
    /// The name of its object.
    virtual std::string ToString() const = 0;
};

struct CharVKey final : VKey {
    explicit CharVKey(char32_t character) : c(character) {}

    // Repeated in each kind because the static type of *this picks the overload.
    void accept(VKeyVisitor& visitor) const override { visitor.visit(*this); }
    std::string text() const override;
    std::string ToString() const override { return text(); }

    char32_t c;
};

struct BackspaceVKey final : VKey {
    void accept(VKeyVisitor& visitor) const override { visitor.visit(*this); }
    std::string text() const override { return "\u140A"; }
    std::string ToString() const override { return "Backspace"; }
};

struct EnterVKey final : VKey {
    void accept(VKeyVisitor& visitor) const override { visitor.visit(*this); }
    std::string text() const override { return "\n"; }
    std::string ToString() const override { return "Enter"; }
};

struct ShiftVKey final : VKey {
    void accept(VKeyVisitor& visitor) const override { visitor.visit(*this); }
    std::string text() const override { return {}; }
    std::string ToString() const override;
};

}  // namespace kav::ui::utils::components::virtualKeyboard
