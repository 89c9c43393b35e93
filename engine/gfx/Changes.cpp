#include "engine/gfx/Changes.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace engine {
namespace {

using Batch = DrawList::Batch;
using Quad = DrawList::Quad;

/// Changes that lie this close together, such as the letters of a line, share an area.
constexpr Size kNearness{48, 48};
/// Each area is drawn by itself. Past this many draw calls, one area around them all takes their place.
constexpr std::ptrdiff_t kMostDrawCalls = 40;

/// Pairs off like items of two lists without changing their order: those that end both lists, and the
/// others by position. That finds one run that was added or removed, or any number that were changed.
template <class Item>
void pairOff(std::span<const Item> one, std::span<const Item> other, auto alike, auto onPair, auto onSingle) {
    while (!one.empty() && !other.empty() && alike(one.back(), other.back())) {
        onPair(one.back(), other.back());
        one = one.first(one.size() - 1);
        other = other.first(other.size() - 1);
    }
    for (std::size_t i = 0; i < std::max(one.size(), other.size()); ++i) {
        if (i < one.size() && i < other.size() && alike(one[i], other[i])) {
            onPair(one[i], other[i]);
            continue;
        }
        for (const auto list : {one, other}) {
            if (i < list.size()) {
                onSingle(list[i]);
            }
        }
    }
}

void addArea(std::vector<Rect>& areas, Rect area) {
    for (;;) {
        const Rect reach = Rect::around(area.centre(), area.size + kNearness);
        const auto near = std::find_if(areas.begin(), areas.end(),
                                       [&](const Rect& other) { return other.overlaps(reach); });
        if (near == areas.end()) {
            areas.push_back(area);
            return;
        }
        area = area.joined(*near);
        areas.erase(near);
    }
}

std::ptrdiff_t drawCallsFor(const std::vector<Rect>& areas, std::span<const Batch> batches) {
    std::ptrdiff_t calls = 0;
    for (const Rect& area : areas) {
        calls += std::count_if(batches.begin(), batches.end(),
                               [&](const Batch& batch) { return batch.touches(area); });
    }
    return calls;
}

}  // namespace

std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after) {
    if (before.designSize() != after.designSize()) {
        return {{{}, after.designSize()}};
    }
    std::vector<Rect> areas;
    const auto addQuad = [&areas](const Quad& quad) { addArea(areas, quad.bounds); };
    pairOff(
        before.batches(), after.batches(),
        [](const Batch& one, const Batch& other) { return one.style == other.style; },
        [&](const Batch& one, const Batch& other) {
            pairOff<Quad>(
                one.quads, other.quads, std::equal_to(), [](const Quad&, const Quad&) {}, addQuad);
        },
        [&](const Batch& batch) { std::for_each(batch.quads.begin(), batch.quads.end(), addQuad); });

    if (areas.size() > 1 && drawCallsFor(areas, after.batches()) > kMostDrawCalls) {
        return {std::accumulate(areas.begin(), areas.end(), areas.front(), std::mem_fn(&Rect::joined))};
    }
    return areas;
}

}  // namespace engine
