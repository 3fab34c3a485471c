#pragma once
// Which objects lie under a content point, for touch dispatch.

#include <vector>

#include "engine/display/display_object.h"

namespace engine {

// Objects under (x, y), topmost first. A group follows its hit children (so [button label,
// button group, ...]); the root itself is never listed. Dead objects are skipped; invisible
// or fully transparent ones (and their children) unless isHitTestable; a Container's children
// only inside its box. Masks do not matter. The list is a snapshot: removed objects stay
// alive until sweepRemoved(), so dispatching along it is safe.
std::vector<DisplayObject*> hitTest(const Group& root, float x, float y);

// Whether a content point reaches obj through every clipping ancestor: a point outside a
// container's box is not on the container's children, though their boxes may cover it.
bool withinAncestorClips(const DisplayObject& obj, float x, float y);

}  // namespace engine
