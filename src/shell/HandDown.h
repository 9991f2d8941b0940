// The lower layers can't include the ones above them, so the few things that they need from there are handed to them
// once, at start-up.
#pragma once

namespace brackwell {

class Main;

void handDownServices(const Main& root);

} // namespace brackwell
