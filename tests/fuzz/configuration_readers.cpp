/*
 * Feeds arbitrary bytes to the readers of logging configurations, log layouts and stored settings.
 * What is read is put to work: entries are logged, records are read and settings are saved again.
 * The settings part goes through the real file in the platform's data folder, so the order of
 * writing, reading and saving matters there.
 */
#include <tinyxml2.h>

#include "core/files.h"
#include "core/text.h"
#include "engine/storage/player_settings.h"
#include "fuzz/entry_points.h"
#include "infrastructure/logging/layout/layout.h"
#include "infrastructure/logging/logger.h"
#include "infrastructure/logging/logger_configuration.h"
#include "infrastructure/preferences/binary_record.h"
#include "infrastructure/preferences/default_user_preference_service.h"
#include "infrastructure/preferences/encrypted_user_preference_service.h"
#include "infrastructure/tasks/date_utils.h"
#include "services/content/dependencies/satellites_dependencies.h"

namespace fuzz {

using namespace halcyra::logging;
using namespace halcyra::preferences;

namespace {

/// A configuration may write, and delete, wherever it says and send to any host: that is its job. So only those are
/// loaded whose files have no folder in their name and whose sockets go to the discard port of this machine.
class Confinement final : public tinyxml2::XMLVisitor {
public:
    static bool allows(std::string_view xml) {
        tinyxml2::XMLDocument document;
        document.Parse(xml.data(), xml.size());
        Confinement confinement;
        document.Accept(&confinement);
        return confinement._kept;
    }

private:
    // Called for each element in turn; returning true leads on to its children. Values without a
    // slash are passed over, so a filename of "b.log" is kept and "a/b.log" is not. The flag is
    // only ever cleared, so one refused attribute decides for the whole document.
    bool VisitEnter(const tinyxml2::XMLElement&, const tinyxml2::XMLAttribute* attribute) override {
        for (; attribute; attribute = attribute->Next()) {
            const std::string_view value = attribute->Value();
            if (!core::contains(value, "/")) continue;
            if (core::equalsIgnoringCase(attribute->Name(), "filename")) _kept = false;
            if (core::equalsIgnoringCase(attribute->Name(), "address") && value != "tcp://127.0.0.1:9" &&
                value != "udp://127.0.0.1:9")
                _kept = false;
        }
        return true;
    }

    bool _kept = true;
};

// The message holds angle brackets, an ampersand and a letter outside ASCII, which a layout that
// writes markup has to cope with.
std::exception_ptr someError() {
    return std::make_exception_ptr(core::IoError("No <route> & no é"));
}

void readRecord(UserPreferenceService& preferences) {
    UserPreferenceBinaryReader record(preferences, "record", 1);
    record.ReadString();
    record.ReadFloat();
    record.ReadLong();
}

}  // namespace

void readLoggingConfiguration(std::string_view xml) {
    // This comes before Load, so a refused configuration is never applied.
    if (!Confinement::allows(xml)) throw core::ArgumentError("The configuration reaches outside its folder");
    LoggerConfiguration::Load(xml);

    Logger& logger = LogManager::GetLogger("kav.services.Example");
    logger.Debug("{0} satellites", 40);
    logger.Error(someError(), "Unable to read");
    // The frames let work run that the configuration puts off until after the logging calls.
    for (int frame = 0; frame < 3; ++frame) engine::Engine::current().runFrame();
}

void readLogLayout(std::string_view pattern) {
    // The same bytes serve as pattern and as the entry's name, and so pass through the layout as
    // data too.
    const std::string alsoAsName(pattern);
    layout::Layout(pattern).formatLogEntry({LogLevel::WARN, 1'800'000'000'123, alsoAsName, "Text", someError()});
}

void readSettingsStore(std::string_view file) {
    using kav::services::kavResourceAccessor::satelliteDependency::SatellitesDependencies;

    // The file is written first, so that the preference service made next finds these bytes as its
    // store.
    core::writeFile(engine::platform().persistentDataFolder + "/player-settings", file);
    const auto preferences = std::make_shared<DefaultUserPreferenceService>();
    // The stored number may be any int, so the date conversion meets extreme values as well.
    kav::utils::DateUtils::fromUnixTime(preferences->LoadInt("updated", 0));
    attempt([&] { readRecord(*preferences); });
    attempt([&] { EncryptedUserPreferenceService(preferences, "key").LoadString("a"); });

    SatellitesDependencies dependencies(preferences);
    dependencies.loadPendingDependencies();
    dependencies.savePendingDependencies();

    // The text is taken after the dependencies were saved. A second PlayerSettings then reads that
    // file and writes it again, and both texts must match exactly.
    const std::string saved = core::readFile(engine::playerSettings().path());
    engine::PlayerSettings(engine::Engine::current()).save();
    ensure(core::readFile(engine::playerSettings().path()) == saved, "the saved settings read back the same");
}

}  // namespace fuzz
