#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/json/keys_fwd.h"
#include "engine/json/value.h"

/// JSON to objects and back. A member may be a bool, int, float, double, string, a class with `mapKeys`, or an
/// optional, shared_ptr or vector of any of these. An enumeration is a text: see its `toString` and `fromString`.
namespace engine::json {

class Reader;
class Writer;

/// What `mapKeys` is called with.
class Keys {
public:
    template <class T>
    Keys& operator()(std::string_view key, T& member);

private:
    friend class Reader;
    friend class Writer;

    Keys(Reader& reader, Value object) : _reader(&reader), _object(object) {}
    explicit Keys(Writer& writer) : _writer(&writer) {}

    Reader* _reader = nullptr;
    Value _object;
    Writer* _writer = nullptr;
};

/// Reads every member of one type in place of the mapping rules. What it throws ends the whole reading.
class Converter {
public:
    virtual ~Converter() = default;

    virtual const std::type_info& handledType() const = 0;
    virtual void readInto(Value value, void* member) const = 0;
};

template <class T>
class ConverterOf : public Converter {
public:
    virtual T read(Value value) const = 0;

    const std::type_info& handledType() const final { return typeid(T); }
    void readInto(Value value, void* member) const final { *static_cast<T*>(member) = read(value); }
};

using Converters = std::vector<const Converter*>;

/// Keys match exactly; unknown ones are ignored, missing ones leave their member alone, and null resets it.
/// A member or list element of the wrong kind is skipped with a warning, as is a null in a list of objects or texts.
class Reader {
public:
    explicit Reader(Converters converters = {}) : _converters(std::move(converters)) {}

    const std::vector<std::string>& warnings() const { return _warnings; }

    // Each answers false, with a warning and the target unchanged, when the value does not fit.
    bool read(Value value, bool& target);
    bool read(Value value, int& target);
    bool read(Value value, float& target);
    bool read(Value value, double& target);
    bool read(Value value, std::string& target);

    template <class T>
    bool read(Value value, std::optional<T>& target) {
        T content{};
        if (value.kind() == Value::Kind::Null)
            target.reset();
        else if (read(value, content))
            target = std::move(content);
        else
            return false;
        return true;
    }

    template <class T>
    bool read(Value value, std::shared_ptr<T>& target) {
        auto content = std::make_shared<T>();
        if (!read(value, *content)) return false;
        target = std::move(content);
        return true;
    }

    template <class T>
    bool read(Value value, std::vector<T>& target) {
        if (!expect(value, Value::Kind::Array)) return false;
        target.clear();
        target.reserve(value.size());
        value.forEachElement([&](Value element) {
            if (!read(element, target.emplace_back())) target.pop_back();
        });
        return true;
    }

    template <class T>
    bool read(Value value, T& target) {
        if (convert(value, typeid(T), &target)) return true;
        if constexpr (requires(Keys & keys) { target.mapKeys(keys); }) {
            if (!expect(value, Value::Kind::Object)) return false;
            Keys keys(*this, value);
            target.mapKeys(keys);
            return true;
        } else if constexpr (requires { fromString(value.text(), target); }) {
            return expect(value, Value::Kind::Text) && (fromString(value.text(), target) || refuse("no such name"));
        } else {
            return refuse("nothing reads this type");
        }
    }

private:
    friend class Keys;

    template <class T>
    void readMember(Value object, std::string_view key, T& member) {
        const std::optional<Value> value = object.member(key);
        if (!value) return;
        const std::string_view outer = std::exchange(_key, key);
        if (value->kind() == Value::Kind::Null)
            member = T{};
        else
            read(*value, member);
        _key = outer;
    }

    bool convert(Value value, const std::type_info& type, void* target) const;
    bool expect(Value value, Value::Kind kind);
    bool refuse(const std::string& reason);

    Converters _converters;
    std::vector<std::string> _warnings;
    std::string_view _key;
};

/// Writes compact JSON, members in the order of their keys.
class Writer {
public:
    Writer();
    ~Writer();

    /// Throws FormatError when a text that was written is not UTF-8.
    std::string text() const;

    void write(std::nullptr_t);
    void write(bool value);
    void write(int value);
    void write(double value);
    void write(float value) { write(static_cast<double>(value)); }
    void write(const std::string& value);

    template <class T>
    void write(const std::vector<T>& list) {
        open(Value::Kind::Array);
        for (const T& element : list) write(element);
        close();
    }

    template <class T>
    void write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            write(std::string(toString(value)));
        } else if constexpr (requires { *value; }) {
            value ? write(*value) : write(nullptr);
        } else {
            open(Value::Kind::Object);
            Keys keys(*this);
            const_cast<T&>(value).mapKeys(keys);  // A writer only reads the members it is shown.
            close();
        }
    }

private:
    friend class Keys;

    void nameNext(std::string_view key);
    void open(Value::Kind kind);
    void close();

    struct Tree;
    std::unique_ptr<Tree> _tree;
};

template <class T>
Keys& Keys::operator()(std::string_view key, T& member) {
    if (_reader) {
        _reader->readMember(_object, key, member);
    } else {
        _writer->nameNext(key);
        _writer->write(member);
    }
    return *this;
}

/// The reader's warnings as one FormatError.
[[noreturn]] void throwWarnings(const Reader& reader);

/// Sets those members of `target` whose keys the JSON object holds.
/// Throws FormatError, and changes nothing, when the text is no JSON object or a member does not fit.
template <class T>
void overwrite(std::string_view text, T& target) {
    T changed = target;
    Reader reader;
    parse(text, [&](Value root) { reader.read(root, changed); });
    if (!reader.warnings().empty()) throwWarnings(reader);
    target = std::move(changed);
}

}  // namespace engine::json
