// The benchmarks. Each is run in a process of its own, and prints its rows of the table.
#pragma once

namespace brackwell::Benchmarks {

void window();
void cascades();
void dialogs();
void memory();
void words();
void rooms();
void rest();

} // namespace brackwell::Benchmarks
