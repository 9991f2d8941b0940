// An XML element of a template or data file, which remembers where each of its parts was written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

struct SourceLine {
    // Interned: it lives for the whole run.
    std::string_view file;
    int line = 0;

    void reportError(std::string_view message) const;
};

struct Attribute {
    std::string name;
    std::string value;
    SourceLine source;
    // The ids that the value can name are those that begin with this. Each use of a piece has a scope of its own.
    std::string scope;
};

struct Element {
    std::string tag;
    SourceLine source;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    // With their scopes. The root of a piece can have two: its own and that of the use.
    std::vector<std::string> ids;

    // Logs the reason when the text is not well-formed.
    static std::optional<Element> parse(std::string_view xml, std::string_view file);

    const Attribute* find(std::string_view name) const;
    std::string valueOf(std::string_view name) const;
    // Adds the attribute, or replaces the one of its name.
    void set(Attribute attribute);
    std::optional<Attribute> take(std::string_view name);
};

} // namespace brackwell
