#pragma once
// How the program's allocator treats the large blocks images and frames come in.

namespace engine {

// Images and frames come and go in blocks of megabytes. Left to itself the allocator raises
// its mapping threshold past them after the first is freed and then keeps their pages for
// good; mapped each on its own, a freed one goes back to the system at once. Told once, at
// the start, before any renderer is made: the Runtime does it; a program drawing without one
// calls it itself.
void tuneAllocator();

}  // namespace engine
