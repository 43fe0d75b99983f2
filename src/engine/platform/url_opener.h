#pragma once

#include <string>
#include <vector>

namespace engine {

/// Hands a web, "mailto:" or "tel:" link to whatever the system opens it with. Main thread only.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Does not wait for the other application. Throws when the link cannot be handed over.
    virtual void open(const std::string& url) = 0;

    /// In bytes.
    virtual size_t longestUrl() const { return std::string::npos; }
};

/// Starts the desktop's opener with the link as its one argument; no shell reads the link.
class SystemUrlOpener final : public UrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
    ~SystemUrlOpener() override;

    void open(const std::string& url) override;
    size_t longestUrl() const override;

private:
    void forgetEndedProcesses();

    std::string _program;
    std::vector<int> _processes;
};

/// Opens nothing and remembers the links, for tests and scripted runs.
class RecordingUrlOpener final : public UrlOpener {
public:
    void open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

}  // namespace engine
