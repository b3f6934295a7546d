/*
 * Decides in one forward pass, without building a tree, whether an XML property list may go on to
 * libplist, and notes where its integers stand. check() bounds the size, then run() takes one
 * markup item at a time: markup() sorts it, element() updates the nesting, and the scanning
 * helpers move the shared cursor pos_ forward. openTags_ holds the tags still to be closed,
 * <plist> included, while parents_ holds the containers that can take nodes. The limits are tested
 * after each item, and integers are handed out on acceptance alone.
 */
#include "XmlPlistGuard.h"

#include <algorithm>
#include <utility>

// The scanning rules below follow libplist 2.2's XML parser step for step (which tags it knows,
// where comments, CDATA and quotes end a search), so that the nesting counted here is the nesting
// libplist builds. Where libplist would fail, the guard fails too.

namespace {

// A form feed or no-break space is not among these, so between two tags it makes markup() fail.
constexpr std::string_view kSpace = " \t\r\n";
// A few <plist> wrappers more than containers; libplist keeps one list entry per open tag.
constexpr std::size_t kMaxOpenTags = PlistLimits::kMaxDepth + 8;

bool isSpace(char c) {
    return kSpace.find(c) != std::string_view::npos;
}

} // namespace

XmlPlistGuard::Result XmlPlistGuard::check(std::string_view text) {
    // This bound also keeps every offset within 32 bits, which the casts in addTextPart() and
    // addInteger() rely on.
    if (text.size() > PlistLimits::kMaxFileBytes) {
        Result tooLarge;
        tooLarge.verdict = PlistVerdict::TooLarge;
        return tooLarge;
    }
    return XmlPlistGuard(text).run();
}

XmlPlistGuard::XmlPlistGuard(std::string_view text) : text_(text), end_(text.size()) {}

XmlPlistGuard::Result XmlPlistGuard::run() {
    // The verdict starts as Unparsable, so each early return below that sets no other verdict is a
    // refusal.
    Result result;
    // XML text holds no NUL; libplist would read names and numbers only up to one.
    if (text_.find('\0') != std::string_view::npos)
        return result;
    Step step = Step::Continue;
    while (step == Step::Continue && pos_ < end_) {
        skipSpace();
        if (pos_ >= end_)
            break;
        step = markup();
        // Tested whatever step says, so a limit crossed by the item that also failed or finished
        // the parse still decides the verdict. On this path depth and elements stay zero in the
        // result.
        if (const PlistVerdict verdict = checkLimits(); verdict != PlistVerdict::Accepted) {
            result.verdict = verdict;
            return result;
        }
    }
    result.depth = depth_;
    result.elements = elements_;
    // Finished may leave tags open: in <plist><array></array></plist> the parse ends at </array>
    // with <plist> still on openTags_. Running out of text with a tag open is a refusal.
    if (step == Step::Failed || !hasRoot_ || (step == Step::Continue && !openTags_.empty()))
        return result;
    result.verdict = PlistVerdict::Accepted;
    result.integers = std::move(integers_);
    result.integerPieces = std::move(integerPieces_);
    return result;
}

PlistVerdict XmlPlistGuard::checkLimits() const {
    // Nested <plist> tags add nothing to depth_, so only the second test bounds them.
    if (depth_ > PlistLimits::kMaxDepth || openTags_.size() > kMaxOpenTags)
        return PlistVerdict::TooDeep;
    if (elements_ > PlistLimits::kMaxElements)
        return PlistVerdict::TooManyElements;
    if (tooCostly_)
        return PlistVerdict::TooCostly;
    return PlistVerdict::Accepted;
}

XmlPlistGuard::Step XmlPlistGuard::markup() {
    if (text_[pos_] != '<')
        return Step::Failed;
    ++pos_;
    if (pos_ >= end_)
        return Step::Failed;
    if (text_[pos_] == '?')
        return skipProcessingInstruction() ? Step::Continue : Step::Failed;
    if (text_[pos_] == '!')
        return skipCommentOrDoctype() ? Step::Continue : Step::Failed;
    std::string_view name;
    bool isEmpty = false;
    if (!readTagName(name, isEmpty))
        return Step::Failed;
    return element(name, isEmpty);
}

XmlPlistGuard::Step XmlPlistGuard::element(std::string_view name, bool isEmpty) {
    if (name == "plist")
        return openPlist(isEmpty);
    if (name == "/plist")
        return closePlist();
    // Set by anything but a <plist> tag and reset by openPlist(), so closePlist() refuses
    // <plist></plist>.
    hasContent_ = true;
    if (name == "array")
        return addContainer(Container::Array, isEmpty);
    if (name == "dict")
        return addContainer(Container::Dict, isEmpty);
    if (!name.empty() && name.front() == '/')
        return closeContainer(name.substr(1));
    const bool isKey = name == "key";
    Leaf leaf = Leaf::Other;
    if (name == "integer")
        leaf = Leaf::Integer;
    else if (name == "string" || isKey)
        leaf = Leaf::String;
    else if (name != "real" && name != "true" && name != "false" && name != "data" &&
             name != "date")
        return Step::Failed;
    // Strings and keys keep their leading white space; the other leaves skip it.
    if (!isEmpty && !readText(name, leaf != Leaf::String, leaf))
        return Step::Failed;
    // A second key while one is pending is a value: <key>a</key><key>b</key> makes one node, b
    // under the name a. An empty <key/> never names an entry, so with no key pending in a
    // dictionary it falls through to addLeaf() and is refused.
    if (isKey && !isEmpty && !keyPending_ && !parents_.empty() &&
        parents_.back() == Container::Dict) {
        // The name of the next dictionary entry, not a node.
        keyPending_ = true;
        return Step::Continue;
    }
    return addLeaf();
}

XmlPlistGuard::Step XmlPlistGuard::openPlist(bool isEmpty) {
    hasContent_ = false;
    if (openTags_.empty() && hasRoot_)
        return Step::Finished;
    if (isEmpty)
        return Step::Failed;
    openTags_.push_back(Container::Plist);
    return Step::Continue;
}

XmlPlistGuard::Step XmlPlistGuard::closePlist() {
    if (!hasContent_ || openTags_.empty() || openTags_.back() != Container::Plist)
        return Step::Failed;
    openTags_.pop_back();
    return Step::Continue;
}

XmlPlistGuard::Step XmlPlistGuard::closeContainer(std::string_view name) {
    // A key left without a value is dropped here, so <dict><key>a</key></dict> passes and counts
    // one node.
    keyPending_ = false;
    if (openTags_.empty() || parents_.empty())
        return Step::Failed;
    const Container open = openTags_.back();
    if (!(open == Container::Array && name == "array") &&
        !(open == Container::Dict && name == "dict"))
        return Step::Failed;
    openTags_.pop_back();
    parents_.pop_back();
    // Closing the root ends libplist's parse; whatever follows is never read.
    return parents_.empty() ? Step::Finished : Step::Continue;
}

// Counts a new node; false where libplist would refuse to hang it where it is.
bool XmlPlistGuard::attach() {
    // A key serves one node only, so it is taken before the parent is looked at: after
    // <key>a</key>, a first <true/> attaches and a second directly behind it fails.
    const bool wasKeyPending = keyPending_;
    keyPending_ = false;
    ++elements_;
    if (!hasRoot_) {
        hasRoot_ = true;
        return true;
    }
    // Once the root is closed the parse has ended, so a parent is always open here.
    return !parents_.empty() && (parents_.back() != Container::Dict || wasKeyPending);
}

XmlPlistGuard::Step XmlPlistGuard::addLeaf() {
    // Must be read before attach(), which sets hasRoot_.
    const bool isRoot = !hasRoot_;
    if (!attach())
        return Step::Failed;
    // A root that is not a container is all libplist reads.
    return isRoot ? Step::Finished : Step::Continue;
}

XmlPlistGuard::Step XmlPlistGuard::addContainer(Container kind, bool isEmpty) {
    const bool isRoot = !hasRoot_;
    if (!attach())
        return Step::Failed;
    // An empty container nests a level deeper too, though it never becomes a parent; only the
    // root is made the parent even when empty, as libplist does.
    depth_ = std::max(depth_, parents_.size() + 1);
    if (isRoot || !isEmpty)
        parents_.push_back(kind);
    // An empty tag awaits no closing tag. A root <array/> is thus on parents_ but not here: later
    // nodes still hang on it, and the text may end without </array>.
    if (!isEmpty)
        openTags_.push_back(kind);
    return Step::Continue;
}

bool XmlPlistGuard::skipProcessingInstruction() {
    // The search starts on the opening '?' itself, so "<?>" is already complete.
    findString("?>", true);
    if (pos_ + 2 > end_ || !startsWith(pos_, "?>"))
        return false;
    pos_ += 2;
    return true;
}

bool XmlPlistGuard::skipCommentOrDoctype() {
    if (end_ - pos_ > 3 && startsWith(pos_, "!--")) {
        pos_ += 3;
        findString("-->", false);
        if (pos_ + 3 > end_ || !startsWith(pos_, "-->"))
            return false;
        pos_ += 3;
        return true;
    }
    if (end_ - pos_ <= 8 || !startsWith(pos_, "!DOCTYPE"))
        return false;
    pos_ += 8;
    bool hasInternalSubset = false;
    while (pos_ < end_) {
        // A '>' inside double quotes, as in a quoted identifier, does not end the declaration.
        findAnyOf(" \t\r\n[>", true);
        if (pos_ >= end_)
            return false;
        if (text_[pos_] == '[') {
            hasInternalSubset = true;
            break;
        }
        if (text_[pos_] == '>') {
            ++pos_;
            break;
        }
        // Without this the next search would stop at the same white space and the loop would never
        // end.
        skipSpace();
    }
    if (hasInternalSubset) {
        // Only a ']' directly followed by '>' ends the subset, so the '>' of a declaration inside
        // it does not.
        findString("]>", true);
        if (pos_ + 2 > end_ || !startsWith(pos_, "]>"))
            return false;
        pos_ += 2;
    }
    return true;
}

bool XmlPlistGuard::readTagName(std::string_view& name, bool& isEmpty) {
    const std::size_t begin = pos_;
    findAnyOf(" \r\n\t<>", false);
    if (pos_ >= end_)
        return false;
    const std::size_t nameLength = pos_ - begin;
    if (text_[pos_] != '>')
        findAnyOf("<>", true);
    if (pos_ >= end_ || text_[pos_] != '>')
        return false;
    name = text_.substr(begin, nameLength);
    // For "<array/>" nameLength is 6 and the slash is at offset 5, so the name is cut to 5
    // characters. For "<array />" nameLength is 5 and the slash at offset 6, so the name stays.
    isEmpty = text_[pos_ - 1] == '/';
    // "<array/>": the slash ends the name.
    if (isEmpty && pos_ - begin - 1 < nameLength)
        name = name.substr(0, pos_ - begin - 1);
    ++pos_;
    return true;
}

bool XmlPlistGuard::readText(std::string_view name, bool skipLeadingSpace, Leaf leaf) {
    // Taken before white space is skipped, so the region spans everything between the tags. For
    // <integer> 1<!--x-->2</integer> the region is offsets 0 to 11 from here, and its pieces are 1
    // to 2 and 10 to 11, which join to "12".
    const std::size_t regionBegin = pos_;
    pendingPieces_ = 0;
    if (skipLeadingSpace)
        skipSpace();
    std::size_t partBegin = 0;
    std::size_t partEnd = 0;
    while (true) {
        partBegin = pos_;
        findChar('<');
        if (pos_ >= end_)
            return false;
        partEnd = pos_;
        ++pos_;
        if (pos_ >= end_)
            return false;
        if (text_[pos_] == '/')
            break;
        // A child element or processing instruction inside a leaf is refused.
        if (text_[pos_] != '!')
            return false;
        ++pos_;
        if (pos_ + 1 >= end_)
            return false;
        if (text_[pos_] == '-' && text_[pos_ + 1] == '-') {
            addTextPart(partBegin, partEnd, false, leaf);
            pos_ += 2;
            findString("-->", false);
            if (pos_ + 3 > end_ || !startsWith(pos_, "-->"))
                return false;
            pos_ += 3;
        } else if (text_[pos_] == '[') {
            ++pos_;
            if (pos_ + 8 >= end_ || !startsWith(pos_, "CDATA["))
                return false;
            addTextPart(partBegin, partEnd, false, leaf);
            pos_ += 6;
            partBegin = pos_;
            findString("]]>", false);
            if (pos_ + 3 > end_ || !startsWith(pos_, "]]>"))
                return false;
            addTextPart(partBegin, pos_, true, leaf);
            pos_ += 3;
        } else {
            return false;
        }
    }
    ++pos_;
    if (pos_ + name.size() >= end_ || !startsWith(pos_, name))
        return false;
    pos_ += name.size();
    skipSpace();
    if (pos_ >= end_ || text_[pos_] != '>')
        return false;
    ++pos_;
    // The last part is added even when empty, so "1<![CDATA[2]]>" gives three pieces. If reading
    // fails earlier, pieces already stored belong to no integer, but run() then hands out none.
    addTextPart(partBegin, partEnd, false, leaf);
    if (leaf == Leaf::Integer)
        addInteger(regionBegin, partEnd);
    return true;
}

void XmlPlistGuard::addTextPart(std::size_t begin, std::size_t end, bool isCdata, Leaf leaf) {
    const std::string_view part = text_.substr(begin, end - begin);
    if (leaf == Leaf::Integer) {
        integerPieces_.push_back(
            {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)});
        ++pendingPieces_;
    } else if (leaf == Leaf::String && !isCdata) {
        // libplist moves the rest of the part down once per entity it unescapes.
        const auto entities = static_cast<std::uint64_t>(std::ranges::count(part, '&'));
        // Dividing the remaining budget avoids overflow in the product, and entityWork_ never
        // passes the maximum, so the subtraction cannot wrap. "a&amp;b&lt;" has 11 characters and
        // 2 ampersands and costs 22. The zero test comes first to keep the division valid.
        if (entities > 0 && part.size() > (PlistLimits::kMaxEntityWork - entityWork_) / entities)
            tooCostly_ = true;
        else
            entityWork_ += entities * part.size();
    }
}

void XmlPlistGuard::addInteger(std::size_t regionBegin, std::size_t regionEnd) {
    const Span region{static_cast<std::uint32_t>(regionBegin),
                      static_cast<std::uint32_t>(regionEnd)};
    integers_.push_back({region, pendingPieces_});
}

void XmlPlistGuard::skipSpace() {
    while (pos_ < end_ && isSpace(text_[pos_]))
        ++pos_;
}

bool XmlPlistGuard::skipQuoted() {
    // Starts on the opening quote and stops on the closing one, which the caller steps over. An
    // unclosed quote leaves pos_ at end_, so the caller's own check fails.
    ++pos_;
    findChar('"');
    return pos_ < end_ && text_[pos_] == '"';
}

void XmlPlistGuard::findChar(char wanted) {
    pos_ = std::min(text_.find(wanted, pos_), end_);
}

void XmlPlistGuard::findString(std::string_view wanted, bool skipQuotes) {
    if (!skipQuotes) {
        pos_ = std::min(text_.find(wanted, pos_), end_);
        return;
    }
    // Reports no result, so callers test pos_ themselves. The loop stops short of a match that
    // ends the text: with end_ 10 and two characters wanted it leaves pos_ at 8, where the
    // caller's test still finds it.
    while (pos_ + wanted.size() < end_) {
        if (startsWith(pos_, wanted))
            return;
        if (text_[pos_] == '"' && !skipQuoted())
            return;
        ++pos_;
    }
}

void XmlPlistGuard::findAnyOf(std::string_view wanted, bool skipQuotes) {
    if (!skipQuotes) {
        pos_ = std::min(text_.find_first_of(wanted, pos_), end_);
        return;
    }
    while (pos_ < end_) {
        if (text_[pos_] == '"' && !skipQuoted())
            return;
        if (wanted.find(text_[pos_]) != std::string_view::npos)
            return;
        ++pos_;
    }
}

bool XmlPlistGuard::startsWith(std::size_t at, std::string_view prefix) const {
    // The bound comes first because substr() throws for a position past the end.
    return at <= end_ && text_.substr(at).starts_with(prefix);
}
