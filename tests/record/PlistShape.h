#pragma once

// The shape of a tree libplist built, found without recursion (the trees under test may be deep):
// how far arrays and dictionaries nest, the root counting as one, and how many nodes it holds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <plist/plist.h>
#include <utility>
#include <vector>

struct PlistShape {
    std::size_t depth = 0;
    std::size_t nodes = 0;
};

// Dictionary keys are nodes of their own in a binary file's object graph, not in XML's count.
inline PlistShape shapeOf(plist_t root, bool countKeys) {
    PlistShape shape;
    std::vector<std::pair<plist_t, std::size_t>> pending{{root, 1}};
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        ++shape.nodes;
        const plist_type type = plist_get_node_type(node);
        if (type == PLIST_ARRAY) {
            shape.depth = std::max(shape.depth, level);
            // By iterator: an item by index costs a walk from the first in a parsed binary file.
            plist_array_iter iter = nullptr;
            plist_array_new_iter(node, &iter);
            for (plist_t item = nullptr;;) {
                plist_array_next_item(node, iter, &item);
                if (!item)
                    break;
                pending.emplace_back(item, level + 1);
            }
            std::free(iter);
        } else if (type == PLIST_DICT) {
            shape.depth = std::max(shape.depth, level);
            plist_dict_iter iter = nullptr;
            plist_dict_new_iter(node, &iter);
            for (plist_t value = nullptr;;) {
                plist_dict_next_item(node, iter, nullptr, &value);
                if (!value)
                    break;
                shape.nodes += countKeys ? 1 : 0;
                pending.emplace_back(value, level + 1);
            }
            std::free(iter);
        }
    }
    return shape;
}
