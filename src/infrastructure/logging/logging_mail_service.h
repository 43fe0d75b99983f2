#pragma once

#include <string>
#include <string_view>

namespace kav::services::logging {

/// Lets the user send the application's logs to someone. Main thread only.
class LoggingMailService {
public:
    virtual ~LoggingMailService() = default;

    /// Brings up the mail application with subject and body filled in. Throws when it cannot.
    virtual void sendLogsByMail() = 0;
};

/// Mails the files of the persistent data folder's "logs", oldest first, but not one that is being written.
class DefaultLoggingMailService final : public LoggingMailService {
public:
    static constexpr std::string_view MAIL_TITLE = "Logs from KAV - Satellites";

    void sendLogsByMail() override;

    /// Where the platform cannot open a link so long, the body loses its first lines.
    static void SendEmail(std::string_view to, std::string_view subject, std::string_view body);
    /// As a URL value, with "%20" for a blank.
    static std::string Escape(std::string_view text);
    static bool IsFileLocked(const std::string& file);
};

}  // namespace kav::services::logging
