#pragma once

#include <gmock/gmock.h>

#include "infrastructure/container/bindings.h"
#include "infrastructure/container/tarvo_exception.h"

/// A few classes to bind, and a way to read a failure.
namespace shop {

struct Store {
    virtual ~Store() = default;
    virtual std::string place() const = 0;
};

struct Writable {
    virtual ~Writable() = default;
    virtual int capacity() const = 0;
};

struct MemoryStore final : Store, std::enable_shared_from_this<MemoryStore> {
    std::string place() const override { return "memory"; }
};

/// Its Store part does not lie at its own address.
struct DiskStore final : Writable, Store {
    explicit DiskStore(std::string basePath) : path(std::move(basePath)) {}
    static void describe(tarvo::Description<DiskStore>& type) { type.constructor<std::string>("basePath"); }

    std::string place() const override { return path; }
    int capacity() const override { return 7; }

    std::string path;
};

struct Till {
    Till(std::shared_ptr<Store> main, std::shared_ptr<Store> backup)
        : main(std::move(main)), backup(std::move(backup)) {}
    static void describe(tarvo::Description<Till>& type) { type.constructor<Store, Store>("main", "backup"); }

    std::shared_ptr<Store> main;
    std::shared_ptr<Store> backup;
};

/// The messages of the TarvoException that `action` throws and of those inside it, outermost first.
inline std::vector<std::string> failureOf(const std::function<void()>& action) {
    std::vector<std::string> messages;
    try {
        action();
    } catch (const tarvo::TarvoException&) {
        for (std::exception_ptr next = std::current_exception(); next;) {
            try {
                std::rethrow_exception(next);
            } catch (const core::Error& error) {
                messages.emplace_back(error.what());
                next = error.inner();
            }
        }
    }
    return messages;
}

}  // namespace shop
