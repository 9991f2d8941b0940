/*
 * Writes log lines to stderr, hands them to registered hooks, and turns the current call stack
 * into readable text. These functions share one state, made on first use, which holds the hooks,
 * the console's verbosity and the names already found for stack addresses.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <unwind.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace brackwell::Log {
namespace {

constexpr size_t MAX_STACK_FRAMES = 48;

struct State {
    std::map<int, Hook> hooks;
    // Looking a name up is slow, and the developer log takes a stack for every line.
    std::map<const char*, std::string> frameNames;
    int nextHookId = 1;
    bool isVerbose = true;
    bool isInHook = false;
};

// Never destroyed, so that the destructors of other statics may still log.
State& state() {
    static State& instance = *new State;
    return instance;
}

const char* prefixOf(LogType type) {
    switch (type) {
    case LogType::INFO: return "";
    case LogType::WARNING: return "warning: ";
    default: return "error: ";
    }
}

// A function's name where the program exports it, else the module and offset that a symbolizer takes.
std::string describeFrame(const char* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) {
        return fmt::format("{}", static_cast<const void*>(address));
    }
    // Gives, for example, "libgame.so+0x1f20" for a module at /app/libgame.so. A path without a
    // slash is kept whole, as npos + 1 is 0.
    if (!info.dli_sname) {
        std::string_view module = info.dli_fname;
        return fmt::format("{}+{:#x}", module.substr(module.rfind('/') + 1),
                           address - static_cast<const char*>(info.dli_fbase));
    }
    // The demangled name is allocated with malloc, hence std::free. A name that isn't a mangled
    // C++ one gives null and is used as it stands.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr),
                                                     &std::free);
    return name ? name.get() : info.dli_sname;
}

} // namespace

void write(LogType type, const std::string& message) {
    State& log = state();
    // Only the console leaves out INFO lines; hooks receive them regardless.
    if (log.isVerbose || type != LogType::INFO) {
        std::fprintf(stderr, "%s%s\n", prefixOf(type), message.c_str());
    }
    // A message logged by a hook still reaches the console but no hook, or the two would call each
    // other without end.
    if (log.hooks.empty() || log.isInHook) {
        return;
    }
    log.isInHook = true;
    // Runs over a copy, so a hook may add or remove hooks. One removed meanwhile still gets this
    // message.
    for (const auto& [id, hook] : std::map(log.hooks)) {
        hook(type, message);
    }
    log.isInHook = false;
}

int addHook(Hook hook) {
    // Ids count up from 1 and aren't reused, so an old id can't remove a newer hook.
    state().hooks.emplace(state().nextHookId, std::move(hook));
    return state().nextHookId++;
}

void removeHook(int id) {
    state().hooks.erase(id);
}

void setConsoleVerbose(bool isVerbose) {
    state().isVerbose = isVerbose;
}

std::string callStack(int skippedFrames) {
    using Frames = std::vector<const char*>;
    Frames frames;
    _Unwind_Backtrace(
        [](_Unwind_Context* context, void* data) {
            auto& found = *static_cast<Frames*>(data);
            found.push_back(reinterpret_cast<const char*>(_Unwind_GetIP(context))); // NOLINT(performance-no-int-to-ptr)
            return found.size() < MAX_STACK_FRAMES ? _URC_NO_REASON : _URC_END_OF_STACK;
        },
        &frames);

    std::string text;
    // The 1 leaves out callStack() itself, so with nothing skipped the text starts at its caller.
    for (size_t i = static_cast<size_t>(skippedFrames) + 1; i < frames.size() && frames[i]; ++i) {
        const auto [name, isNew] = state().frameNames.try_emplace(frames[i]);
        if (isNew) {
            name->second = describeFrame(frames[i]);
        }
        text += name->second + '\n';
    }
    return text;
}

std::string callStackOnOneLine() {
    std::string text = callStack(1);
    // Turns "a\nb\n" into "a -> b": the last line break is dropped, not replaced by an arrow.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
        text.replace(at, 1, at + 1 == text.size() ? "" : " -> ");
    }
    return text;
}

} // namespace brackwell::Log
