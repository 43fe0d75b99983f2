/*
 * Gathers the log files into one text and hands it to the platform as a mailto link. Each file
 * becomes a block that has its name above and below the content. Subject and body are escaped, and
 * the body is then cut from the front to fit the longest link that the opener takes.
 */
#include "infrastructure/logging/logging_mail_service.h"

#include <fcntl.h>
#include <fmt/core.h>

#include "core/files.h"
#include "core/text.h"
#include "engine/engine.h"
#include "engine/net/url.h"
#include "engine/platform/url_opener.h"
#include "infrastructure/logging/file_descriptor.h"
#include "infrastructure/logging/log_files.h"

namespace kav::services::logging {

namespace {

/// As many of the last lines as fit.
std::string_view lastLines(std::string_view text, std::string_view lineBreak, size_t room) {
    if (text.size() <= room) return text;
    // With "ab%0Acd%0Aef", the break "%0A" and room for 6, the search starts at 12 - 6 = 6, finds
    // the break at 7 and keeps "ef". Cutting just after a whole break never splits an escape
    // sequence.
    const size_t cut = text.find(lineBreak, text.size() - room);
    return cut == std::string_view::npos ? "" : text.substr(cut + lineBreak.size());
}

}  // namespace

void DefaultLoggingMailService::sendLogsByMail() {
    std::string body;
    for (const std::string& file : halcyra::logging::filesByAge(engine::platform().persistentDataFolder + "/logs")) {
        if (IsFileLocked(file)) continue;
        const std::string name = file.substr(file.rfind('/') + 1);
        body += fmt::format("{0}\n---\n{1}{0}\n\n", name, core::withoutByteOrderMark(core::readFile(file)));
    }
    SendEmail("", MAIL_TITLE, body);
}

void DefaultLoggingMailService::SendEmail(std::string_view to, std::string_view subject, std::string_view body) {
    engine::UrlOpener& opener = *engine::platform().urlOpener;
    std::string link = fmt::format("mailto:{}?subject={}&body=", to, Escape(subject));
    // The minimum keeps this unsigned subtraction from wrapping round: a link that is too long
    // even without a body leaves room for 0 characters.
    const size_t room = opener.longestUrl() - std::min(link.size(), opener.longestUrl());
    // Escaping comes before cutting because the limit counts escaped characters; the line break
    // has to be searched for in its escaped form too.
    opener.open(link.append(lastLines(Escape(body), Escape("\n"), room)));
}

std::string DefaultLoggingMailService::Escape(std::string_view text) {
    // In a mailto link a plus sign stands for itself, not for a blank.
    return core::replaceAll(engine::escapeUrl(text), "+", "%20");
}

bool DefaultLoggingMailService::IsFileLocked(const std::string& file) {
    const halcyra::logging::FileDescriptor probe(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!probe) throw halcyra::logging::systemError("Cannot read '" + file + "'");
    return !tryLock(probe);
}

}  // namespace kav::services::logging
