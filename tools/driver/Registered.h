// The base of things that join a list of their kind just by being defined, as constants in any file of a tool.
#pragma once

#include <vector>

namespace brackwell {

template <class Kind>
class Registered {
public:
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

    static const std::vector<const Kind*>& all() { return list(); }

protected:
    explicit Registered(const Kind* self) { list().push_back(self); }

private:
    static std::vector<const Kind*>& list() {
        static std::vector<const Kind*> members;
        return members;
    }
};

} // namespace brackwell
