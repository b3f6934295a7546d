#pragma once

// Assembles binary property lists ("bplist00") object by object, faults included, for tests:
// nothing is checked, so a test can write references, offsets and trailers that lie.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class BinaryPlistBuilder {
public:
    struct Layout {
        int refSize = 2;
        int offsetSize = 2;
        std::uint64_t root = 0;
        // Override what the trailer claims; zero keeps the true values.
        std::uint64_t claimedObjectCount = 0;
        std::uint64_t claimedTableOffset = 0;
    };

    static std::string bigEndian(std::uint64_t value, int size) {
        std::string out;
        for (int i = size - 1; i >= 0; --i)
            out += static_cast<char>(i < 8 ? (value >> (8 * i)) & 0xFF : 0);
        return out;
    }
    // A marker byte with its size, the size following as an integer object when it is large.
    static std::string marker(std::uint8_t type, std::uint64_t size) {
        if (size < 15)
            return std::string(1, static_cast<char>(type | size));
        return std::string(1, static_cast<char>(type | 0x0F)) + "\x13" + bigEndian(size, 8);
    }
    static std::string integer(std::uint64_t value, int width = 8) {
        const int log2 = width == 1 ? 0 : width == 2 ? 1 : width == 4 ? 2 : width == 8 ? 3 : 4;
        return static_cast<char>(0x10 | log2) + bigEndian(value, width);
    }
    static std::string data(std::string_view bytes) {
        return marker(0x40, bytes.size()) + std::string(bytes);
    }
    static std::string ascii(std::string_view text) {
        return marker(0x50, text.size()) + std::string(text);
    }

    // References are written with the layout's reference size when the file is assembled.
    std::uint64_t array(std::initializer_list<std::uint64_t> refs) {
        return array(std::vector<std::uint64_t>(refs));
    }
    std::uint64_t array(const std::vector<std::uint64_t>& refs) {
        return add(Object{marker(0xA0, refs.size()), refs});
    }
    std::uint64_t dict(const std::vector<std::uint64_t>& keys,
                       const std::vector<std::uint64_t>& values) {
        std::vector<std::uint64_t> refs = keys;
        refs.insert(refs.end(), values.begin(), values.end());
        return add(Object{marker(0xD0, keys.size()), refs});
    }
    std::uint64_t raw(std::string encoded) { return add(Object{std::move(encoded), {}}); }

    std::string bytes(const Layout& layout) const {
        std::string out = "bplist00";
        std::vector<std::uint64_t> offsets;
        for (const Object& object : objects_) {
            offsets.push_back(out.size());
            out += object.head;
            for (const std::uint64_t ref : object.refs)
                out += bigEndian(ref, layout.refSize);
        }
        const std::uint64_t table = out.size();
        for (const std::uint64_t offset : offsets)
            out += bigEndian(offset, layout.offsetSize);
        out += std::string(6, '\0');
        out += static_cast<char>(layout.offsetSize);
        out += static_cast<char>(layout.refSize);
        out +=
            bigEndian(layout.claimedObjectCount ? layout.claimedObjectCount : objects_.size(), 8);
        out += bigEndian(layout.root, 8);
        out += bigEndian(layout.claimedTableOffset ? layout.claimedTableOffset : table, 8);
        return out;
    }

private:
    struct Object {
        std::string head;
        std::vector<std::uint64_t> refs;
    };
    std::uint64_t add(Object object) {
        objects_.push_back(std::move(object));
        return objects_.size() - 1;
    }

    std::vector<Object> objects_;
};
