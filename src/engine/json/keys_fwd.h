#pragma once

namespace engine::json {

/// A class takes part in JSON by listing its keys once, for reading and writing alike:
///
///     void Channel::mapKeys(engine::json::Keys& keys) { keys("logo_url", logo_url)("name", name); }
class Keys;

}  // namespace engine::json
