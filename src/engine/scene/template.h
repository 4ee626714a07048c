#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/xml.h"
#include "engine/scene/scene_object.h"

namespace wf {

/// A subtree or a scene written in XML; docs/content.md describes the language. As a setting it is an
/// `Asset<Template>`.
class Template {
public:
    static constexpr std::string_view kExtensions[] = {".xml"};
    static std::shared_ptr<Template> Load(const ResourceFile& file);
    /// Whether a file with this root element is a template or a scene.
    static bool IsRootElement(std::string_view name);

    /// Builds the subtree under `parent` and wakes it. `arguments` are what a `Use` would pass. A faulty line is logged
    /// with its place and left out; null only when the file makes no object at all.
    Ptr<SceneObject> Instantiate(SceneObject* parent = nullptr, std::vector<XmlAttribute> arguments = {}) const;
    /// The same, leaving the call of `SceneObject::Wake` to the caller.
    Ptr<SceneObject> InstantiateAsleep(SceneObject* parent = nullptr, std::vector<XmlAttribute> arguments = {}) const;

    const std::string& FileName() const { return fileName; }
    const XmlElement& Root() const { return root; }

private:
    std::string fileName;
    XmlElement root;
};

/// Instantiates the template at a resource path. Null, in silence, when there is none.
Ptr<SceneObject> Instantiate(std::string_view path, SceneObject* parent = nullptr);

}  // namespace wf
