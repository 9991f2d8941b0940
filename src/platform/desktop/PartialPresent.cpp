/*
 * Finds out whether the current context can copy parts of its back buffer to the window, and does
 * the copying. The GLX functions are looked up at run time in a library that is already loaded, so
 * nothing here links to GLX. The result keeps the display and drawable that were current at the
 * time, so another window needs a new check.
 */
#include "platform/desktop/PartialPresent.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <algorithm>
#include <string_view>

namespace brackwell {
namespace {

constexpr std::string_view EXTENSION = "GLX_MESA_copy_sub_buffer";

bool isSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

bool hasWord(std::string_view list, std::string_view word) {
    // Looks for whole words between spaces, since a plain search would also match the start of a
    // longer extension name. After a partial match the search goes on one character further.
    for (size_t start = list.find(word); start != std::string_view::npos; start = list.find(word, start + 1)) {
        const size_t end = start + word.size();
        if ((start == 0 || list[start - 1] == ' ') && (end == list.size() || list[end] == ' ')) {
            return true;
        }
    }
    return false;
}

template <class Function>
Function lookUp(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

std::optional<PartialPresent> PartialPresent::forCurrentContext() {
    // SDL may have drawn through EGL instead, in which case the GLX library was never loaded or has no context.
    void* glx = nullptr;
    for (const char* name : {"libGLX.so.0", "libGL.so.1"}) {
        if (!glx) {
            // RTLD_NOLOAD gives a handle only if the library is already in the process, and never
            // loads it.
            glx = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
        }
    }
    if (!glx) {
        return std::nullopt;
    }
    const auto currentDisplay = lookUp<void* (*)()>(glx, "glXGetCurrentDisplay");
    const auto currentDrawable = lookUp<unsigned long (*)()>(glx, "glXGetCurrentDrawable");
    const auto extensions = lookUp<const char* (*)(void*, int)>(glx, "glXQueryExtensionsString");
    // An extension's function is found only by asking for it.
    const auto procAddress = lookUp<void* (*)(const unsigned char*)>(glx, "glXGetProcAddressARB");
    const auto copy = procAddress ? reinterpret_cast<CopySubBuffer>(
                                        procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")))
                                  : nullptr;
    void* display = currentDisplay ? currentDisplay() : nullptr;
    const unsigned long drawable = currentDrawable ? currentDrawable() : 0;
    std::optional<PartialPresent> found;
    // The lookups may each have given null, so all are checked before the extension list is asked
    // for.
    if (display && drawable && extensions && copy && isSoftware()) {
        const char* list = extensions(display, 0);
        if (list && hasWord(list, EXTENSION)) {
            found = PartialPresent(copy, display, drawable);
        }
    }
    // Gives back only the reference taken by dlopen above; the library was loaded before that, so
    // this alone doesn't unload it and the copy function stays valid.
    dlclose(glx);
    return found;
}

void PartialPresent::show(std::span<const ScreenArea> areas, ScreenArea window) const {
    for (const ScreenArea& area : areas) {
        const int left = std::max(area.x, window.x);
        const int bottom = std::max(area.y, window.y);
        const int right = std::min(area.x + area.width, window.x + window.width);
        const int top = std::min(area.y + area.height, window.y + window.height);
        // An area from x = -10 that is 50 wide is cut to 0 to 40 in a window that starts at 0. One
        // wholly outside ends up with no width or height and is skipped.
        if (right > left && top > bottom) {
            copy(display, drawable, left, bottom, right - left, top - bottom);
        }
    }
}

} // namespace brackwell
