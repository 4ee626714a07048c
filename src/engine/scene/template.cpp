/*
 * Builds sleeping object trees from XML templates. `Template::Load` parses a file; instantiating
 * it wraps the arguments in a `Use` element and hands that to a `Builder`. The builder first makes
 * the objects and components, queueing each element's settings with the `Placing` that resolves
 * its names, and then reads the queue in order. An error while making objects ends that stage
 * alone: settings already queued are still read, and the root made so far, perhaps null, is
 * returned.
 */
#include "engine/scene/template.h"

#include <deque>
#include <unordered_map>

#include "engine/core/content_element.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace wf {
namespace {

constexpr int kMaxUseDepth = 32;

bool IsObjectElement(std::string_view name) {
    // The last case is a component type that can stand as an object element itself; `BuildObject`
    // then makes an object with that component on it.
    return name == "Object" || name == "Use" || ComponentType::OfObjectKind(name);
}

// Counts ancestors up to the top of the scene, not of the template. Only comparisons between
// depths matter here.
int Depth(const SceneObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

/// One placing of one file: the scope of its `#Name` references.
struct Placing {
    // The placing of the file that holds the `Use`; null for the outermost one.
    const Placing* outer = nullptr;
    int depth = 0;
    std::vector<std::pair<std::string, SceneObject*>> objects;
    // The object whose element held a `Slot`. Content given in the `Use` goes below it.
    SceneObject* slot = nullptr;

    /// Of several objects of that name, the nearest relative of `from`. A name that was passed in as a parameter is
    /// found in the file that passed it.
    SceneObject& Find(std::string_view name, const SceneObject& from) const {
        // Widens the search one ancestor at a time. With an Icon under each of two panels, a link
        // from inside the first panel meets its own Icon before the other comes into view. Within
        // one step the shallowest match wins.
        for (const SceneObject* around = &from; around; around = around->Parent()) {
            SceneObject* found = nullptr;
            for (const auto& [objectName, object] : objects) {
                if (objectName != name || !object->IsWithin(*around)) continue;
                if (found && Depth(*found) == Depth(*object)) {
                    throw ContentError(fmt::format("'#{}' could mean more than one object", name));
                }
                if (!found || Depth(*object) < Depth(*found)) found = object;
            }
            if (found) return *found;
        }
        if (outer) return outer->Find(name, from);
        throw ContentError(fmt::format("there is no object '#{}'", name));
    }

    /// A reference is "#Name", "#Name/Descendant" or "#.", each perhaps with ":ComponentClass"; "" is none.
    void Link(const Field& link, std::string_view reference, SceneObject& from) const {
        if (reference.empty()) return static_cast<void>(link.Type->link(link.Value, nullptr));
        if (!reference.starts_with('#')) throw ContentError(fmt::format("'{}' must be a #Name", link.Name));

        const size_t colon = reference.find(':');
        const std::string_view className = colon == reference.npos ? "" : reference.substr(colon + 1);
        // "#Door/Handle:Lamp" splits into the class "Lamp" and the path "Door/Handle"; "Door" is
        // found by scope, and "Handle" is then looked for below it.
        const std::string_view path = reference.substr(0, colon).substr(1);
        const size_t slash = path.find('/');
        SceneObject* target = path.substr(0, slash) == "." ? &from : &Find(path.substr(0, slash), from);
        if (slash != path.npos) target = target->Find(path.substr(slash + 1));
        if (!target) throw ContentError(fmt::format("there is no object '{}'", reference));

        // The object itself is offered first, and its components are tried only if the field
        // doesn't take it.
        if (link.Type->link(link.Value, target)) return;
        for (const auto& component : target->Components()) {
            // The class name must match exactly. Without one, the first component that the field
            // accepts is taken.
            const bool isNamed = className.empty() || ComponentType::Of(*component)->Name == className;
            if (isNamed && link.Type->link(link.Value, component.get())) return;
        }
        throw ContentError(fmt::format("'{}' has no {}", reference, link.Type->type.Name()));
    }
};

/// The attributes of an object element, of a `Use` and of an `Override`.
struct ObjectSettings {
    // Each is optional so that an attribute left out keeps what the object has, such as the
    // position its template gave it.
    std::optional<std::string> tag;
    std::optional<Layer> layer;
    std::optional<bool> active;
    std::optional<Vec3> position, rotation, scale;

    void Describe(Fields& f) {
        f("tag", tag);
        f("layer", layer);
        f("active", active);
        f("position", position);
        f("rotation", rotation);
        f("scale", scale);
    }

    void ApplyTo(SceneObject& object) const {
        if (tag) object.SetTag(*tag);
        // Covers the whole subtree. A child's own settings are queued after its parent's, so its
        // layer still wins, but the layer of a `Use` is read after its template's content and
        // replaces the layers in there.
        if (layer) object.ForEachInSubtree([&](SceneObject& each) { each.SetLayer(*layer); });
        if (active) object.SetActive(*active);
        if (position) object.SetLocalPosition(*position);
        if (rotation) object.SetLocalEulerAngles(*rotation);
        if (scale) object.SetLocalScale(*scale);
    }
};

/// Makes all objects and components first and reads their settings afterwards, in file order, so that links can point
/// forwards and the settings of a `Use` win over those of its template.
class Builder {
public:
    SceneObject* Build(const Template& source, const XmlElement& use, SceneObject* parent) {
        try {
            // The empty placing stands for the caller. It has depth 0 and no outer one.
            BuildUse(source, ContentElement(use, source.FileName()), parent, placings.emplace_back());
        } catch (const ContentError& error) {
            ContentElement(source.Root(), source.FileName()).Report(error.what());
        }
        for (const Settings& entry : settings) entry.component ? ReadComponent(entry) : ReadObject(entry);
        return root;
    }

private:
    struct Settings {
        ContentElement element;
        const Placing* placing;
        SceneObject* object;
        Component* component = nullptr;
        const XmlElement* parameters = nullptr;  ///< Its attributes were the template's, not the object's.
    };

    SceneObject& NewObject(std::string name, SceneObject* parent) {
        SceneObject& object = SceneObject::CreateAsleep(std::move(name), parent);
        // The first object made is the root and alone keeps its sleep flag. One `Wake` of the root
        // therefore loads the finished tree in one go.
        if (root) {
            object.Wake();  // It still sleeps with the root.
        } else {
            root = &object;
        }
        return object;
    }

    SceneObject& BuildObject(const ContentElement& element, SceneObject* parent, Placing& placing) {
        if (element.Name() == "Use") {
            const std::string path = element.Required("template");
            const auto source = Resources::Load<Template>(path);
            if (!source) throw ContentError(fmt::format("there is no template '{}'", path));
            // Queued settings point into this template's XML, so it must live until they have been
            // read.
            used.push_back(source);
            return BuildUse(*source, element, parent, placing);
        }
        // The element's name serves until `Adopt` finds a "name" attribute.
        SceneObject& object = NewObject(element.Name(), parent);
        if (const ComponentType* kind = ComponentType::OfObjectKind(element.Name())) {
            object.AddComponent(kind->Create());
            // The object is new, so the kind's component is the first one. `ReadObject` lets it
            // read the object element's attributes.
            kindOf[&object] = object.Components().front().get();
        }
        // Queued before the children are built, so a parent's settings are read before theirs.
        Adopt(element, object, placing, nullptr);
        element.ForEachChild([&](const ContentElement& child) { BuildChild(child, object, placing); });
        return object;
    }

    SceneObject& BuildUse(const Template& source, const ContentElement& use, SceneObject* parent, Placing& placing) {
        // Each nested `Use` adds 1 to the depth, so a template that uses itself ends here at 32
        // instead of recursing until the stack runs out.
        if (placing.depth == kMaxUseDepth) throw ContentError("templates use each other without end");
        Placing& inner = placings.emplace_back(Placing{&placing, placing.depth + 1});
        const bool hasParameters = source.Root().Name == "Template";
        ContentElement file = use.Enter(source.Root(), source.FileName());

        SceneObject* object = nullptr;
        if (hasParameters) {
            for (const auto& [name, fallback] : source.Root().Attributes) {
                const std::string* given = use.Xml().Attribute(name);
                const std::string* shared = use.SharedValue(name);
                // The value given in the `Use` comes first, expanded in the user's scope, then a
                // shared value, then the template's default. With a default size of 2, a `Use`
                // with size="5" defines 5.
                file.Define(name, given ? use.Expand(*given) : shared ? *shared : file.Expand(fallback));
            }
            file.ForEachChild([&](const ContentElement& child) {
                // Refuses a second object as well as any other element; a template with none is
                // caught after the loop.
                if (object || !IsObjectElement(child.Name())) throw ContentError("a template holds one object");
                object = &BuildObject(child, parent, inner);
            });
        } else {
            // The root element is itself the object here, so there are no parameters and the
            // attributes of the `Use` all count as the object's.
            object = &BuildObject(file, parent, inner);
        }
        if (!object) throw ContentError(fmt::format("'{}' makes no object", source.FileName()));

        // Kept by object, because `BuildOverrides` has only the object to go by.
        if (inner.slot) slotOf[object] = inner.slot;
        // Registers the object a second time, now in the scope of the file that uses the template.
        // Being queued after the template's own settings, these win.
        Adopt(use, *object, placing, hasParameters ? &source.Root() : nullptr);
        BuildOverrides(use, *object, placing);
        return *object;
    }

    /// Names the object within the file and queues the element's other attributes.
    void Adopt(const ContentElement& element, SceneObject& object, Placing& placing, const XmlElement* parameters) {
        if (const std::string* name = element.Xml().Attribute("name")) object.SetName(element.Expand(*name));
        // Stores the name as it is now. When a `Use` renames the object, the template's scope
        // keeps the old entry, so links inside the template still work.
        placing.objects.emplace_back(object.Name(), &object);
        settings.push_back({element, &placing, &object, nullptr, parameters});
    }

    void BuildChild(const ContentElement& child, SceneObject& object, Placing& placing) {
        if (IsObjectElement(child.Name())) {
            BuildObject(child, &object, placing);
        } else if (child.Name() == "Slot") {
            // Only notes the place. If a file has several slots, the last one counts.
            placing.slot = &object;
        } else if (const ComponentType* type = ComponentType::Find(child.Name())) {
            object.AddComponent(type->Create());
            settings.push_back({child, &placing, &object, object.Components().back().get()});
        } else {
            throw ContentError(fmt::format("unknown component <{}>", child.Name()));
        }
    }

    void BuildOverrides(const ContentElement& element, SceneObject& object, Placing& placing) {
        // A copy from before this element adds anything. If the template has no Lamp, two Lamp
        // children add two components; if it has one, both change that one.
        const auto inherited = object.Components();
        const auto slot = slotOf.find(&object);
        SceneObject& container = slot != slotOf.end() ? *slot->second : object;

        element.ForEachChild([&](const ContentElement& child) {
            const auto existing = std::ranges::find_if(
                inherited, [&](const auto& component) { return ComponentType::Of(*component)->Name == child.Name(); });
            if (existing != inherited.end()) {
                settings.push_back({child, &placing, &object, existing->get()});
            } else if (child.Name() == "Override") {
                const std::string path = child.Required("object");
                SceneObject* target = object.Find(path);
                if (!target) throw ContentError(fmt::format("the template has no object '{}'", path));
                // Also enters the target in this file's scope, so that `#Name` can reach it from
                // here.
                Adopt(child, *target, placing, nullptr);
                BuildOverrides(child, *target, placing);
            } else {
                // A component goes on the object itself even if there is a slot; what
                // `ComponentType::Find` doesn't know goes to the slot's object.
                BuildChild(child, ComponentType::Find(child.Name()) ? object : container, placing);
            }
        });
    }

    static LinkResolver LinksOf(const Settings& entry) {
        // Holds the entry by reference, so the resolver must not outlast it.
        return [&entry](const Field& link, std::string_view text) { entry.placing->Link(link, text, *entry.object); };
    }

    void ReadObject(const Settings& entry) const {
        // The kind's fields come first, so that they can take over an object's attribute.
        const auto kind = kindOf.find(entry.object);
        Fields fields = kind != kindOf.end() ? Fields::Of(*kind->second) : Fields();
        ObjectSettings own;
        own.Describe(fields);
        const std::string& tag = entry.element.Name();
        // The filter answers false for attributes that were used up while building: names, paths
        // and template parameters. If the template declares "size", size="5" on the `Use` is left
        // out here, while an undeclared "position" still counts.
        entry.element.ReadAttributesInto(fields, LinksOf(entry), [&](std::string_view name) {
            if (name == "name" || (name == "template" && tag == "Use") || (name == "object" && tag == "Override"))
                return false;
            return !entry.parameters || !entry.parameters->Attribute(name);
        });
        own.ApplyTo(*entry.object);
    }

    static void ReadComponent(const Settings& entry) {
        // Starts from the present state, so leaving out "enabled" changes nothing.
        bool enabled = entry.component->IsEnabled();
        Fields fields = Fields::Of(*entry.component);
        fields("enabled", enabled);
        entry.element.ReadInto(fields, LinksOf(entry));
        // Comes last, so the component has its other settings by the time it is switched.
        entry.component->SetEnabled(enabled);
    }

    SceneObject* root = nullptr;
    std::vector<std::shared_ptr<Template>> used;
    // A deque, because adding at its end leaves the earlier placings where they are. Inner
    // placings and queued settings hold pointers to them.
    std::deque<Placing> placings;
    std::deque<Settings> settings;
    std::unordered_map<const SceneObject*, Component*> kindOf;
    std::unordered_map<const SceneObject*, SceneObject*> slotOf;
};

}  // namespace

std::shared_ptr<Template> Template::Load(const ResourceFile& file) {
    auto root = ParseXml(file.Bytes, file.Name);
    if (!root) return nullptr;
    if (!IsRootElement(root->Name)) {
        ContentElement(*root, file.Name).Report(fmt::format("<{}> does not begin a template", root->Name));
        return nullptr;
    }
    auto loaded = std::make_shared<Template>();
    loaded->fileName = file.Name;
    loaded->root = std::move(*root);
    return loaded;
}

bool Template::IsRootElement(std::string_view name) {
    // `Use` is among the object elements, so a file may consist of another template with changes.
    return name == "Template" || name == "Scene" || IsObjectElement(name);
}

Ptr<SceneObject> Template::Instantiate(SceneObject* parent, std::vector<XmlAttribute> arguments) const {
    const auto object = InstantiateAsleep(parent, std::move(arguments));
    // Waits until the settings have been read, so components load with their links in place.
    if (object) object->Wake();
    return object;
}

Ptr<SceneObject> Template::InstantiateAsleep(SceneObject* parent, std::vector<XmlAttribute> arguments) const {
    // The builder and the element are temporaries that last until `Build` has returned, which is
    // as long as the queued settings need them. The arguments act as attributes of a `Use`:
    // parameters where the template declares them, otherwise settings of the object.
    return Builder().Build(*this, XmlElement{"Use", root.Line, std::move(arguments)}, parent);
}

Ptr<SceneObject> Instantiate(std::string_view path, SceneObject* parent) {
    const auto source = Resources::Load<Template>(path);
    return source ? source->Instantiate(parent) : nullptr;
}

}  // namespace wf
