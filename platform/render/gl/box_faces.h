#pragma once
// Boxes are drawn a face at a time: faces pressed against a neighbouring cube and faces turned away
// from the viewer never reach the rasteriser, which on a software one saves most of the vertex work.
#include <vector>

#include "platform/render/gl/box_batch.h"

namespace by::gl {

// Appends the faces of `box` (params.face set to the face: +x, -x, +y, -y, +z, -z) that are not marked
// hidden in params.hiddenFaces. `eye` is the viewer's position (w = 1) or the direction towards it (w = 0);
// `side` +1 keeps faces that may face the eye, -1 those that may face away, 0 all of them. Only faces
// clearly on the other side are left out, so that culling by the rasteriser decides the close calls.
void AppendFaces(const BoxInstance& box, Vec4 eye, float side, std::vector<BoxInstance>& out);

}  // namespace by::gl
