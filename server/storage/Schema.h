// The server's tables. Times are Unix seconds, and a week is a number from Calendar::weekOf.
#pragma once

namespace brackwell::server {

// Safe to run on every start.
extern const char* const SCHEMA;

} // namespace brackwell::server
