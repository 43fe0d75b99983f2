#pragma once

#include <string>

namespace kav::utils {

struct ExternalCommunicationHelper {
    /// Hands a web, "mailto:" or "tel:" link to the system. Where nothing opens it, that is only logged.
    static void openUrl(const std::string& url);
};

}  // namespace kav::utils
