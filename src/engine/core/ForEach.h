// FOR_EACH(macro, a, b, c) expands to macro(a) macro(b) macro(c), for lists of up to 64 names. It lets a class
// list its fields, or an enumeration its members, without writing each name twice.
#pragma once

#define FOR_EACH(macro, ...) __VA_OPT__(FOR_EACH_RESCAN(FOR_EACH_STEP(macro, __VA_ARGS__)))

#define FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(FOR_EACH_AGAIN FOR_EACH_PARENS(macro, __VA_ARGS__))
#define FOR_EACH_AGAIN() FOR_EACH_STEP
#define FOR_EACH_PARENS ()
#define FOR_EACH_RESCAN(...) FOR_EACH_RESCAN16(FOR_EACH_RESCAN16(FOR_EACH_RESCAN16(FOR_EACH_RESCAN16(__VA_ARGS__))))
#define FOR_EACH_RESCAN16(...) FOR_EACH_RESCAN4(FOR_EACH_RESCAN4(FOR_EACH_RESCAN4(FOR_EACH_RESCAN4(__VA_ARGS__))))
#define FOR_EACH_RESCAN4(...) FOR_EACH_RESCAN1(FOR_EACH_RESCAN1(FOR_EACH_RESCAN1(__VA_ARGS__)))
#define FOR_EACH_RESCAN1(...) __VA_ARGS__
