/*
 * Hashes an object's own content and filters, then walks its children from the bottom up, folding
 * in how each visible one is placed, coloured and clipped and, by recursion, its own signature.
 */
#include "platform/display/DrawingSignature.hpp"

#include "platform/display/ContentHash.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

std::uint64_t drawingSignature(const DisplayObject& o) {
    ContentHash h(0x54524545ull);
    h.add(o.hasContent() ? o.contentKey() : 0);
    for (const ColorMatrixFilter& f : o.filters())
        for (double d : f.matrix) h.add(d);
    if (auto* c = o.asContainer()) {
        for (const DisplayObject* k : c->children()) {
            // A hidden child adds just this 0, so changes to its place or content leave the
            // signature as it was.
            h.add(std::uint64_t(k->visible()));
            if (!k->visible()) continue;
            Matrix m = k->transformMatrix();
            for (double d : {m.a, m.b, m.c, m.d, m.tx, m.ty, k->alpha()}) h.add(d);
            const ColorTransform& ct = k->colorTransform();
            for (double d : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                             ct.greenOffset, ct.blueOffset, ct.alphaOffset})
                h.add(d);
            // Tells a child without a scrollRect from one with it.
            h.add(std::uint64_t(k->scrollRect().has_value()));
            if (k->scrollRect()) {
                const Rectangle& r = *k->scrollRect();
                for (double d : {r.x, r.y, r.width, r.height}) h.add(d);
            }
            h.add(drawingSignature(*k));
        }
    }
    return h.value();
}
