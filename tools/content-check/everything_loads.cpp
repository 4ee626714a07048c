#include <set>

#include "content-check/rules.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/xml.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/template.h"

namespace wf {
namespace {

bool IsXml(const ResourceType& type) {
    return std::ranges::count(type.Extensions, ".xml") > 0;
}

/// Readers log their own faults.
void FilesLoad() {
    for (const ResourceType* type : Resources::RegisteredTypes()) {
        if (IsXml(*type)) continue;
        for (const std::string& path : Resources::List("", *type)) Resources::Load(path, *type);
        Resources::UnloadUnused();
    }
}
WF_CONTENT_RULE(FilesLoad);

/// A picture is read only as far as its size until it is first drawn, so the rest is read here.
void PicturesDecode() {
    for (const std::string& path : Resources::List<Texture>("")) {
        if (const auto texture = Resources::Load<Texture>(path)) texture->GetPicture();
        Resources::UnloadUnused();
    }
}
WF_CONTENT_RULE(PicturesDecode);

void CollectUses(const XmlElement& element, std::set<std::string>& used) {
    if (const std::string* path = element.Attribute("template"); path && element.Name == "Use") used.insert(*path);
    for (const XmlElement& child : element.Children) CollectUses(child, used);
}

/// Builds it without waking it, which reads every setting, link and asset but runs no game code.
void Build(const std::string& path) {
    const auto source = Resources::Load<Template>(path);
    const Ptr<SceneObject> object = source ? source->InstantiateAsleep() : nullptr;
    if (object) object->Destroy();
    SceneGraph::Get().RunDestruction();
}

/// An XML file's root element says what it is. A template that others use is checked there, with the arguments they
/// give.
void XmlFilesLoad() {
    std::set<std::string> templates;
    std::set<std::string> used;
    for (const std::string& path : Resources::List<Template>("")) {
        const ResourceFile file = Resources::Read(path, Template::kExtensions).value();
        const std::optional<XmlElement> root = ParseXml(file.Bytes, file.Name);
        if (!root) continue;
        if (Template::IsRootElement(root->Name)) {
            templates.insert(path);
            CollectUses(*root, used);
        }
        for (const ResourceType* type : Resources::RegisteredTypes()) {
            if (IsXml(*type) && type->Id.Name() == root->Name) Resources::Load(path, *type);
        }
    }
    for (const std::string& path : templates) {
        if (!used.contains(path)) Build(path);
    }
}
WF_CONTENT_RULE(XmlFilesLoad);

}  // namespace
}  // namespace wf
