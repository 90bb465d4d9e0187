/*
 * Turns the JSON of a scene or a template into objects in the staging scene. Build creates every
 * object and component and notes which fields each component still has to read; ReadFields then
 * reads them, and Resolve looks up references among what was built. Between the two, ReadObjects
 * shows the finished structure to its caller. The JSON must outlive the reader, which keeps
 * pointers into it.
 */
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace Tavo {
namespace {

// For a Panel below a root named Canvas this gives "Canvas/Panel".
std::string PathOf(const Transform& transform) {
    return transform.Parent() ? PathOf(*transform.Parent()) + "/" + transform.Name() : transform.Name();
}

/// Builds all objects and components of one file first and reads their fields afterwards, so that references may point
/// forwards.
class ObjectReader : public ContentReader {
public:
    using ContentReader::ContentReader;

    void Build(const Json& file) {
        // A file with "objects" is a scene with any number of roots; otherwise the file itself
        // describes the single root.
        isScene = file.Find("objects") != nullptr;
        if (!isScene) return BuildObject(file, nullptr);
        for (const Json& root : file.At("objects").AsArray()) BuildObject(root, nullptr);
    }

    void ReadFields() {
        for (const auto& [component, fields] : unread) {
            // Paths that start with a dot are followed from this object, so it must be set before
            // the fields are read.
            current = component->sceneObject();
            const TypeInfo& type = component->GetType();
            ReadAt(PathOf(current->transform()) + ": " + type.Name(),
                   [&] { type.Read(InstanceOf(*component), *fields, *this); });
        }
    }

    Ref<Object> Resolve(const Json& reference, ObjectFilter wanted) override {
        // The form is template@path:type, where the template and the type may be left out.
        // "@Canvas/Panel:Button" means the Button on that Panel of this file. Text without "@"
        // goes to the base class.
        const size_t mark = reference.IsText() ? reference.AsText().find('@') : std::string::npos;
        if (mark == std::string::npos) return ContentReader::Resolve(reference, wanted);

        const std::string_view text = reference.AsText();
        const size_t colon = text.find(':', mark);
        // Without a colon, the count wraps to a huge number and substr stops at the end of the
        // text.
        const Ref<Transform> found = FindObject(text.substr(0, mark), text.substr(mark + 1, colon - mark - 1));
        if (!found) return nullptr;
        if (colon == std::string_view::npos) return found->sceneObject().Select(wanted);
        const Ref<Component> component = found->sceneObject().GetComponent(TypeNamed(text.substr(colon + 1)));
        return component ? component->Select(wanted) : nullptr;
    }

    std::vector<Ref<SceneObject>> roots;

private:
    static const TypeInfo& TypeNamed(std::string_view name) {
        const TypeInfo* type = Types::Find(name);
        if (!type) throw FormatError("\"" + std::string(name) + "\" is no registered type");
        return *type;
    }

    Ref<SceneObject> TemplateAt(std::string_view path) {
        Ref<SceneObject> root = library.Load(path, &IsA<SceneObject>).As<SceneObject>();
        if (!root) throw FormatError("there is no template \"" + std::string(path) + "\"");
        return root;
    }

    Ref<Transform> FindObject(std::string_view templatePath, std::string_view path) {
        if (!templatePath.empty()) return TemplateAt(templatePath)->transform().Find(path);
        if (path.starts_with('.')) return current->transform().Find(path);
        // With a single root, paths start below it and leave out its name; in a scene they begin
        // with the name of a root.
        if (!isScene) return roots.front()->transform().Find(path);

        const std::string_view rootName = path.substr(0, path.find('/'));
        for (const Ref<SceneObject>& root : roots) {
            // For "Canvas/Panel" the root name has 6 characters, so the rest starts at 7, "Panel".
            // For "Canvas" alone, min holds the start at 6 and the rest is empty. Of several roots
            // with one name, the first is taken.
            if (root->Name() == rootName)
                return root->transform().Find(path.substr(std::min(path.size(), rootName.size() + 1)));
        }
        return nullptr;
    }

    void BuildObject(const Json& json, const Ref<Transform>& parent) {
        const Json* source = json.Find("template");
        const Ref<SceneObject> object =
            source ? Detail::CloneTree(*TemplateAt(source->AsText())) : Scene::Staging().CreateRoot("Object");
        if (parent) {
            // The parent comes before the settings in Apply, which are local to it.
            object->transform().SetParent(parent, Keep::LocalPose);
            // A copy of a template keeps the layer it brought; only a new object takes its
            // parent's.
            if (!source) object->SetLayer(parent->sceneObject().Layer());
        } else {
            // Listed before Apply, so that ReadObjects can destroy the root if something in it
            // throws.
            roots.push_back(object);
        }
        Apply(json, *object);
    }

    /// Applies what the file says of an object, which may have come from a template.
    void Apply(const Json& json, SceneObject& object) {
        // The name comes first because ReadAt is given it on the next line.
        if (const Json* name = json.Find("name")) object.SetName(name->AsText());
        ReadAt(object.Name(), [&] {
            for (const auto& [member, value] : json.AsObject())
                ReadAt(member, [&] { ApplySetting(member, value, object); });
            if (const Json* components = json.Find("components")) {
                for (const auto& [type, fields] : components->AsObject())
                    AddComponents(TypeNamed(type), fields, object);
            }
            // Overrides come before this entry's own children are built, so their paths reach what
            // the template brought and not those children.
            if (const Json* overrides = json.Find("overrides")) {
                for (const auto& [path, changes] : overrides->AsObject()) Override(path, changes, object);
            }
            if (const Json* children = json.Find("children")) {
                for (const Json& child : children->AsArray()) BuildObject(child, object.transform());
            }
        });
    }

    void ApplySetting(const std::string& member, const Json& value, SceneObject& object) {
        Transform& transform = object.transform();
        // Starts from the present value, so that whatever FromJson does not write stays as it was.
        const auto changed = [&](auto start) {
            FromJson(value, start);
            return start;
        };
        if (member == "position") {
            transform.SetLocalPosition(changed(transform.LocalPosition()));
        } else if (member == "rotation") {
            transform.SetLocalRotation(changed(transform.LocalRotation()));
        } else if (member == "scale") {
            transform.SetLocalScale(changed(transform.LocalScale()));
        } else if (const FieldInfo* field = TypeOf<SceneObject>().FindField(member)) {
            // The field's reader gets this object too, so that it can resolve references.
            field->Edit(&object, [&](void* setting) { field->valueType.read(value, setting, *this); });
        } else if (std::ranges::count(StructuralMembers, member) == 0) {
            throw FormatError("an object has no such field");
        }
    }

    /// `fields` is an object, or an array of them for several components of the type. Those that a template brought
    /// are changed rather than added again; null removes one.
    void AddComponents(const TypeInfo& type, const Json& fields, SceneObject& object) {
        std::vector<Ref<Component>> existing = object.GetComponents<Component>();
        // Only the exact type counts; a component of a derived type is not taken for this one.
        std::erase_if(existing, [&](const Ref<Component>& component) { return &component->GetType() != &type; });

        const std::span<const Json> each = fields.IsArray() ? std::span(fields.AsArray()) : std::span(&fields, 1);
        for (size_t i = 0; i < each.size(); ++i) {
            // Entries are matched by position: with one existing component and an array of three,
            // the first entry changes it and the other two add new ones. The list was taken
            // beforehand, so a removal does not shift the later matches.
            const Ref<Component> component = i < existing.size() ? existing[i] : object.AddComponent(type);
            each[i].IsNull() ? DestroyImmediately(component) : unread.push_back({component, &each[i]});
        }
    }

    void Override(const std::string& path, const Json& changes, SceneObject& object) {
        const Ref<Transform> target = object.transform().Find(path);
        if (!target) throw FormatError("there is no \"" + path + "\" to override");
        Apply(changes, target->sceneObject());
    }

    static constexpr std::array<std::string_view, 5> StructuralMembers{"name", "template", "components", "overrides",
                                                                       "children"};

    // Read in the order of entry. A component may be listed twice, by "components" and again by an
    // override; the later fields are then read over the earlier ones.
    std::vector<std::pair<Ref<Component>, const Json*>> unread;
    Ref<SceneObject> current;
    bool isScene = false;
};

}  // namespace

std::vector<Ref<SceneObject>> ReadObjects(const Json& file, AssetLibrary& library,
                                          FunctionRef<void(const std::vector<Ref<SceneObject>>&)> whenBuilt) {
    ObjectReader reader(library);
    try {
        reader.Build(file);
        // Every object and component exists by now, but component fields from this file have not
        // been read.
        whenBuilt(reader.roots);
        reader.ReadFields();
    } catch (...) {
        // Destroying the roots takes everything below them along, so a file that fails halfway
        // leaves no part of its tree behind in staging.
        for (const Ref<SceneObject>& root : reader.roots) DestroyImmediately(root);
        throw;
    }
    return reader.roots;
}

}  // namespace Tavo
