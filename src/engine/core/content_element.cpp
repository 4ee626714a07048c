/*
 * Reads XML content into described fields. `ReadInto` sets the attributes first and then the child
 * elements, while `ForEachChild` carries out `Let`, `Share`, `If` and `Repeat` and hands other
 * children to a visitor. Text is expanded with the names in scope before it is parsed. Problems
 * travel as `ContentError` to the nearest attribute, child or root, which reports them with file
 * and line, so that one bad setting does not stop its neighbours. Success means that the global
 * fault count did not rise meanwhile.
 */
#include "engine/core/content_element.h"

#include <list>
#include <map>
#include <set>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace wf {

// One link of a chain with the newest first. Defining a name puts a link in front and leaves the
// older ones alone, so copies of an element can share them, and a scope ends when its copy does.
// The name is only a view: its text must outlive the chain.
struct ContentElement::Variable {
    std::string_view name;
    std::string value;
    Variables previous;

    static const std::string* Find(const Variables& newest, std::string_view name) {
        for (const Variable* variable = newest.get(); variable; variable = variable->previous.get()) {
            if (variable->name == name) return &variable->value;
        }
        return nullptr;
    }
};

namespace {

constexpr int kMaxRepeatCount = 10000;

/// Every fault counts, but a place and message is logged once: a template built many times, or a style that many
/// use, would otherwise bury the first report.
struct Faults {
    int count = 0;
    std::set<std::string, std::less<>> reported;
};

/// The named values and styles of every file in content/Styles. A style may build only on those before it.
class StyleSheet {
public:
    // Points into an entry of `files`, and so is valid only as long as the sheet.
    struct Style {
        const XmlElement* element;
        std::string_view fileName;
    };

    StyleSheet() {
        for (const std::string& name : Resources::ListFiles("Styles")) {
            const auto text = Resources::ReadText(name.substr(0, name.rfind('.')));
            auto root = text ? ParseXml(*text, name) : std::nullopt;
            if (!root) continue;
            // The file is stored before its children are added, because styles keep pointers to
            // its elements and views of its name. A list never moves its entries when it grows.
            const auto& file = files.emplace_back(name, std::move(*root));
            for (const XmlElement& child : file.second.Children) Add(child, file.first);
        }
    }

    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, Style, std::less<>> styles;

private:
    // Bases are checked before the style itself is added, so one that names itself or a later
    // style is refused. Of two definitions with the same name, the first stays.
    void Add(const XmlElement& element, std::string_view fileName) {
        const ContentElement place(element, fileName);
        const std::string* name = element.Attribute("name");
        const std::string* value = element.Attribute("value");
        const std::string* bases = element.Attribute("style");
        if (name && value && element.Name == "Value") {
            if (!values.emplace(*name, *value).second) place.Report(fmt::format("'{}' is defined twice", *name));
        } else if (!name || element.Name != "Style") {
            place.Report("<Value name value> or <Style name> is expected");
        } else if (bases &&
                   !std::ranges::all_of(SplitWords(*bases), [&](auto base) { return styles.contains(base); })) {
            place.Report(fmt::format("unknown style '{}'", *bases));
        } else if (!styles.emplace(*name, Style{&element, fileName}).second) {
            place.Report(fmt::format("'{}' is defined twice", *name));
        }
    }

    std::list<std::pair<std::string, XmlElement>> files;
};

const std::string* NamedValue(std::string_view name) {
    const auto& values = Global<StyleSheet>().values;
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

// The message lists what would have been accepted, as in "<Door> has no setting 'sped' (it has:
// speed width)".
const Field& FindField(const Fields& fields, std::string_view name, std::string_view owner) {
    if (const Field* field = fields.Find(name)) return *field;
    std::string known;
    for (const Field& field : fields) known.append(" ").append(field.Name);
    throw ContentError(fmt::format("<{}> has no setting '{}' (it has:{})", owner, name, known));
}

/// Gives the element of a list or optional that has just been added to it.
Field Append(const Field& container) {
    const size_t index = container.Type->size(container.Value);
    container.Type->resize(container.Value, index + 1);
    // Fetched after the resize, since growing may move the elements. For the same reason an
    // element should be filled before the next one is appended.
    return container.At(index);
}

}  // namespace

std::string ContentElement::Expand(std::string_view text) const {
    if (text.find('{') == text.npos) return std::string(text);
    return ExpandExpressions(text, [this](std::string_view name) { return Lookup(name); });
}

// Only a missing attribute throws; an empty one counts as given.
std::string ContentElement::Required(std::string_view attribute) const {
    if (const std::string* value = element->Attribute(attribute)) return Expand(*value);
    throw ContentError(fmt::format("<{}> needs the attribute '{}'", Name(), attribute));
}

void ContentElement::Define(std::string_view name, std::string value) {
    locals = std::make_shared<Variable>(Variable{name, std::move(value), locals});
}

const std::string* ContentElement::SharedValue(std::string_view name) const {
    return Variable::Find(shared, name);
}

// The nearest definition wins: locals hide shared values, and both hide those of the style sheet.
const std::string* ContentElement::Lookup(std::string_view name) const {
    if (const std::string* value = Variable::Find(locals, name)) return value;
    if (const std::string* value = SharedValue(name)) return value;
    return NamedValue(name);
}

// Only shared values cross into the other root. Names defined with `Let` stay behind, which is how
// `Let` and `Share` differ.
ContentElement ContentElement::Enter(const XmlElement& root, std::string_view rootFileName) const {
    ContentElement entered(root, rootFileName);
    entered.shared = shared;
    return entered;
}

// Keeps the scope and the file name, so `other` must come from the same file for reports to name
// the right place.
ContentElement ContentElement::At(const XmlElement& other) const {
    ContentElement moved = *this;
    moved.element = &other;
    return moved;
}

void ContentElement::ForEachChild(const std::function<void(const ContentElement&)>& visit) const {
    if (element->Children.empty()) return;
    // One copy serves all the children: a `Let` is seen by the siblings after it, but not by the
    // parent or the parent's siblings.
    ContentElement scope = *this;
    for (const XmlElement& child : element->Children) {
        try {
            scope.VisitChild(child, visit);
        } catch (const ContentError& error) {
            At(child).Report(error.what());
        }
    }
}

void ContentElement::VisitChild(const XmlElement& child, const std::function<void(const ContentElement&)>& visit) {
    element = &child;
    if (child.Name == "Let" || child.Name == "Share") {
        for (const auto& [name, value] : child.Attributes) {
            // The value is expanded before it is defined, so an attribute can use the ones this
            // loop has already passed, and a name can be redefined from its own old value.
            Define(name, Expand(value));
            // `locals` now begins with the variable just defined, so this shares its expanded
            // value.
            if (child.Name == "Share") shared = std::make_shared<Variable>(Variable{name, locals->value, shared});
        }
    } else if (child.Name == "If") {
        const std::string test = Required("test");
        // Text that does not parse as a bool counts as true unless it is empty, so a test can
        // simply ask whether a value is set. The children get their own scope, and a `Let` among
        // them ends with the `If`.
        if (ParseAs<bool>(test).value_or(!test.empty())) ForEachChild(visit);
    } else if (child.Name == "Repeat") {
        const auto count = ParseAs<float>(Required("count"));
        // Written as a negated comparison so that NaN is refused too. Zero and negative counts
        // pass and give no rounds.
        if (!count || !(*count <= kMaxRepeatCount)) throw ContentError("the count must be a number of at most 10000");
        const std::string* index = child.Attribute("index");
        // Only whole rounds count: 2.5 gives two, with the indices 0 and 1.
        for (int i = 0; i + 1 <= *count; ++i) {
            // Each round starts from the scope outside the loop, so nothing defined in one round
            // is seen in the next.
            ContentElement round = *this;
            round.Define(index ? std::string_view(*index) : "i", ToText(i));
            round.ForEachChild(visit);
        }
    } else {
        visit(*this);
    }
}

// Child elements are read after the attributes, so a child wins over an attribute for the same
// setting. The result also covers faults reported deeper down, as they all raise the same count.
bool ContentElement::ReadInto(const Fields& fields, const LinkResolver& resolveLink) const {
    const int faultsBefore = ContentFaultCount();
    ReadAttributesInto(fields, resolveLink);
    ForEachChild(
        [&](const ContentElement& child) { child.ReadElement(FindField(fields, child.Name(), Name()), resolveLink); });
    return ContentFaultCount() == faultsBefore;
}

bool ContentElement::ReadAttributesInto(const Fields& fields, const LinkResolver& resolveLink,
                                        const std::function<bool(std::string_view)>& wanted) const {
    const int faultsBefore = ContentFaultCount();
    // If the record has a field of its own called "style", the attribute is an ordinary setting
    // and applies no styles.
    const auto isStyle = [&](const std::string& name) { return name == "style" && !fields.Find(name); };
    // Styles go first, so that the element's own attributes win.
    for (const bool styles : {true, false}) {
        for (const auto& [name, value] : element->Attributes) {
            if (isStyle(name) != styles || (wanted && !wanted(name))) continue;
            // Caught for each attribute, so the remaining ones are still read.
            try {
                if (styles) {
                    ReadStyles(Expand(value), fields, resolveLink);
                } else {
                    ReadText(FindField(fields, name, Name()), Expand(value), resolveLink);
                }
            } catch (const ContentError& error) {
                Report(error.what());
            }
        }
    }
    return ContentFaultCount() == faultsBefore;
}

void ContentElement::ReadStyles(std::string_view names, const Fields& fields, const LinkResolver& resolveLink) const {
    const auto& styles = Global<StyleSheet>().styles;
    for (const std::string_view name : SplitWords(names)) {
        const auto found = styles.find(name);
        if (found == styles.end()) throw ContentError(fmt::format("unknown style '{}'", name));
        // The style is read as an element of its own place: its expressions do not see the user's
        // variables, and its faults are reported in its own file. Its `style` attribute is
        // followed in turn, bases first. Names are applied in order, so in "a b" the settings of b
        // win. Only attributes are taken from a style, not child elements.
        ContentElement(*found->second.element, found->second.fileName)
            .ReadAttributesInto(fields, resolveLink, [](std::string_view attribute) { return attribute != "name"; });
    }
}

void ContentElement::ReadText(const Field& field, std::string_view text, const LinkResolver& resolveLink) const {
    const FieldType& type = *field.Type;
    switch (type.kind) {
        case FieldType::Kind::Value:
            if (type.parse(text, field.Value)) return;
            // Tried only after the text itself has failed to parse, so a literal wins over a named
            // value with the same spelling.
            if (const std::string* named = NamedValue(text); named && type.parse(Expand(*named), field.Value)) return;
            throw ContentError(fmt::format("{}=\"{}\" is no {}", field.Name, text, type.type.Name()));
        case FieldType::Kind::Link:
            if (!resolveLink) throw ContentError(fmt::format("'{}' can be set only in a template", field.Name));
            return resolveLink(field, text);
        case FieldType::Kind::List:
            // Emptied first, so the text replaces the earlier items instead of adding to them.
            type.resize(field.Value, 0);
            // Links may be parted by spaces or commas, other items only by commas, because their
            // text may hold spaces: "1 2,3 4" is two items.
            for (const auto item : SplitWords(text, type.element().kind == FieldType::Kind::Link ? " ," : ",")) {
                ReadText(Append(field), item, resolveLink);
            }
            return;
        case FieldType::Kind::Optional:
            type.resize(field.Value, 0);
            // Empty text leaves the optional without a value.
            if (!text.empty()) ReadText(Append(field), text, resolveLink);
            return;
        case FieldType::Kind::Record: throw ContentError(fmt::format("'{}' must be a child element", field.Name));
    }
}

void ContentElement::ReadElement(const Field& field, const LinkResolver& resolveLink) const {
    const FieldType& type = *field.Type;
    if (type.kind == FieldType::Kind::Record) {
        // The record is not reset, so settings that the element does not mention keep their
        // values.
        ReadInto(Fields::OfRecord(field), resolveLink);
    } else if (type.kind == FieldType::Kind::Optional) {
        // The element's presence is enough to give the optional a value, even with nothing inside.
        type.resize(field.Value, 1);
        ReadElement(field.At(0), resolveLink);
    } else if (!element->Attributes.empty()) {
        // The branches below read only children or text, so attributes would otherwise be lost
        // without a word.
        throw ContentError(fmt::format("<{}> takes no attributes", Name()));
    } else if (type.kind == FieldType::Kind::List && element->Text.empty()) {
        type.resize(field.Value, 0);
        // The names of the item elements are not checked here, and `Repeat` can produce items. One
        // that fails is reported but keeps its place in the list.
        ForEachChild([&](const ContentElement& item) { item.ReadElement(Append(field), resolveLink); });
    } else {
        ReadText(field, Expand(element->Text), resolveLink);
    }
}

void ContentElement::Report(std::string_view message) const {
    auto& faults = Global<Faults>();
    ++faults.count;
    std::string line = fmt::format("{}:{}: {}.", fileName, element->Line, message);
    if (faults.reported.insert(line).second) Log::Error("{}", line);
}

int ContentFaultCount() {
    return Global<Faults>().count;
}

// The parsed tree lives only for this call, so `read` must not keep the element or a copy of it.
bool ReadContentFile(const ResourceFile& file, std::string_view rootName,
                     const std::function<void(const ContentElement& root)>& read) {
    const auto root = ParseXml(file.Bytes, file.Name);
    if (!root) return false;
    const ContentElement element(*root, file.Name);
    const int faultsBefore = ContentFaultCount();
    try {
        // Thrown inside the `try`, so a wrong root is reported at its own line and makes the
        // result false.
        if (root->Name != rootName) throw ContentError(fmt::format("<{}> is expected", rootName));
        read(element);
    } catch (const ContentError& error) {
        element.Report(error.what());
    }
    return ContentFaultCount() == faultsBefore;
}

bool detail::ReadDataAsset(const ResourceFile& file, void* record, const FieldType& type) {
    // The root element must bear the name of the record's type; its attributes and children are
    // then the record's settings.
    return ReadContentFile(file, type.type.Name(), [&](const ContentElement& root) {
        root.ReadInto(Fields::OfRecord({root.Name(), record, &type}));
    });
}

}  // namespace wf
