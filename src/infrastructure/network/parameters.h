#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace halcyra::network {

/// Names with their values, in the order in which the names first came.
class NameValueCollection {
public:
    using Entry = std::pair<std::string, std::string>;

    NameValueCollection() = default;
    NameValueCollection(std::initializer_list<Entry> entries);

    /// A further value of a name follows its earlier ones after a comma.
    void add(const std::string& name, const std::string& value);
    const std::vector<Entry>& entries() const { return _entries; }

    /// "name=value&name=value", with nothing escaped.
    std::string joined() const;

private:
    std::vector<Entry> _entries;
};

/// The parameters of a query.
class UrlParameters : public NameValueCollection {
public:
    using NameValueCollection::NameValueCollection;

    std::string format() const { return "?" + joined(); }
};

/// The fields of a form.
class PostParameters : public NameValueCollection {
public:
    using NameValueCollection::NameValueCollection;
};

}  // namespace halcyra::network
