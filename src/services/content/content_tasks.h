#pragma once

#include "async/task.h"
#include "core/files.h"
#include "model/fwd.h"

namespace engine {
class Texture;
}

/// What the content's operations answer with. None of these tasks has been started; all report on the main thread
/// unless their operation says otherwise.
namespace kav::services {

using halcyra::async::TaskPtr;
using TexturePtr = std::shared_ptr<engine::Texture>;

using TextTask = TaskPtr<model::OptionalText>;
using BytesTask = TaskPtr<core::Bytes>;
using TextureTask = TaskPtr<TexturePtr>;

}  // namespace kav::services
