/*
 * Shows registered debug options in an ImGui window and draws it through the engine's own Batch.
 * One global Panel holds all state, and the free functions at the end forward to it. Initialize
 * creates the ImGui context and must come before Show, which otherwise does nothing. While the
 * panel is visible, Update takes the input, builds a complete ImGui frame and runs the setters and
 * actions that were touched; Draw then converts the result of the last Update into batches. ImGui
 * counts y from the top and the engine from the bottom, so positions, clips and font rows are
 * flipped on the way.
 */
#include "engine/ui/debug_panel.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/input.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/screen.h"
#include "engine/render/batch.h"
#include "engine/render/texture.h"

namespace wf::DebugPanel {
namespace {

/// Sizes are for a phone's narrow side, in this share of the screen's width per point of the panel's font.
constexpr float kFontShareOfWidth = 1.f / 26.f;
// Also the size at which ImGui's default spacing is left unscaled.
constexpr float kSmallestFont = 14.f;
constexpr const char* kDefaultGroup = "Default";
constexpr std::string_view kFontExtensions[] = {".ttf", ".otf"};

/// One group of options in the order the panel shows them.
struct Group {
    std::string Name;
    std::vector<DebugOption> Options;
};

// Groups appear in the order of their first option. Within a group, lower priorities come first
// and equal ones keep their order: A with 5, an ungrouped one, then A with 1 gives group A as 1,
// 5, followed by Default.
std::vector<Group> Arrange(std::vector<DebugOption> options) {
    std::vector<Group> groups;
    for (DebugOption& option : options) {
        const std::string name = option.Group.empty() ? kDefaultGroup : option.Group;
        auto group = std::ranges::find(groups, name, &Group::Name);
        if (group == groups.end()) group = groups.insert(groups.end(), Group{name, {}});
        group->Options.push_back(std::move(option));
    }
    for (Group& group : groups) std::ranges::stable_sort(group.Options, {}, &DebugOption::SortPriority);
    return groups;
}

/// ImGui's keys, given indices of our own.
constexpr std::pair<ImGuiKey_, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},     {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},  {ImGuiKey_DownArrow, Key::Down}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},     {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space}, {ImGuiKey_Enter, Key::Enter},    {ImGuiKey_A, Key::SelectAll},
    {ImGuiKey_C, Key::Copy},      {ImGuiKey_X, Key::Cut},          {ImGuiKey_V, Key::Paste},
};

// As an Owner it can be named as the listener on a container's event, so that Remove can take its
// listeners off again.
class Panel : public Owner {
public:
    ~Panel() {
        if (context) ImGui::DestroyContext(context);
        if (showsKeyboard) Keyboard::Hide();
    }

    void Initialize(std::string_view fontPath) {
        // A second call changes nothing; the first font path stays.
        if (context) return;
        context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Without these names ImGui writes no settings or log file of its own.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        // KeyMap tells ImGui which slot of KeysDown stands for which of its keys. PrepareFrame
        // fills the slots by the same Key values.
        for (const auto& [imguiKey, key] : kKeys) io.KeyMap[imguiKey] = static_cast<int>(key);
        this->fontPath = fontPath;
    }

    bool IsInitialized() const { return context != nullptr; }

    // Nothing else sets `visible`, so a visible panel is sure to have a context; Update and Draw
    // rely on that.
    void Show(bool requireEntryCheck) {
        if (!context) return;
        visible = true;
        asking = requireEntryCheck;
    }

    // May be called in the middle of a frame, as the Close and Cancel buttons do: it changes flags
    // and the keyboard, and the ImGui frame still runs to its end.
    void Hide() {
        visible = false;
        asking = false;
        if (showsKeyboard) Keyboard::Hide();
        showsKeyboard = false;
    }

    bool IsVisible() const { return visible; }

    void Add(DebugOptionContainer& container) {
        // Adding a container twice would list its options twice and leave two listeners.
        if (std::ranges::find(containers, &container) != containers.end()) return;
        containers.push_back(&container);
        // When a property changes, the text held for it is dropped, so the field reads the new
        // value on its next frame.
        container.PropertyChanged.AddListener(this, [this](const std::string& name) { editedTexts.erase(name); });
    }

    // The panel keeps a bare pointer and does not own the container, so this must be called before
    // the container is destroyed.
    void Remove(DebugOptionContainer& container) {
        std::erase(containers, &container);
        container.PropertyChanged.RemoveListeners(this);
    }

    void Update() {
        if (!visible) return;
        const Input::WithheldInput input = Input::Withhold();
        // Leaves before NewFrame, which must be paired with Render.
        if (input.BackPressed) return Hide();

        ImGui::SetCurrentContext(context);
        PrepareFrame(input);
        ImGui::NewFrame();
        if (asking) {
            AskToEnter();
        } else {
            ShowOptions();
        }
        ImGui::Render();
        FollowTextInput();
        hasDrawing = true;
    }

    void Draw() {
        // Before the first Update has finished there is no draw data to show.
        if (!visible || !hasDrawing) return;
        ImGui::SetCurrentContext(context);
        const ImDrawData* data = ImGui::GetDrawData();
        if (!data || !fontTexture) return;

        const float height = Screen::Size().y;
        Batch batch;
        std::vector<BatchVertex> corners;
        std::vector<std::uint32_t> triangles;
        for (int list = 0; list < data->CmdListsCount; ++list) {
            const ImDrawList& commands = *data->CmdLists[list];
            for (const ImDrawCmd& command : commands.CmdBuffer) {
                // A callback has no triangles of its own, and an empty command would leave no
                // lowest and highest index to read below.
                if (command.UserCallback || command.ElemCount == 0) continue;
                const ImVec4& clip = command.ClipRect;
                if (clip.z <= clip.x || clip.w <= clip.y) continue;

                // Only the corners that this command uses, renumbered from 0.
                const auto* first = commands.IdxBuffer.Data + command.IdxOffset;
                // Indices 40, 41, 42, 40, 42, 43 give a range of 40 to 43: four corners are copied
                // and the triangles become 0, 1, 2, 0, 2, 3.
                const auto [low, high] = std::minmax_element(first, first + command.ElemCount);
                corners.clear();
                for (unsigned index = *low; index <= *high; ++index) {
                    const ImDrawVert& vertex = commands.VtxBuffer[static_cast<int>(command.VtxOffset + index)];
                    const ImU32 colour = vertex.col;
                    // On a screen 1000 pixels high, y 100 becomes 900. The v coordinate is flipped
                    // to match the font picture, which BuildFont stores from the bottom row up.
                    // The colour is unpacked with red in the lowest byte.
                    corners.push_back(
                        {.Position = {vertex.pos.x, height - vertex.pos.y, 0.f},
                         .Uv = {vertex.uv.x, 1.f - vertex.uv.y},
                         .Tint = {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                                  static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 24)}});
                }
                triangles.assign(first, first + command.ElemCount);
                // `low` points into ImGui's own buffer, not into `triangles`, so it keeps its
                // value while the copies change.
                for (std::uint32_t& index : triangles) index -= *low;

                // The texture id is the pointer that BuildFont gave to the atlas. ClipRect holds
                // left, top, right and bottom, so its w becomes the lower edge of the scissor.
                batch.SetStyle({.MainTexture = static_cast<const Texture*>(command.TextureId),
                                .Scissor = Rect::FromCorners({clip.x, height - clip.w}, {clip.z, height - clip.y})});
                batch.AddTriangles(corners, triangles);
            }
        }
        batch.Flush();
    }

private:
    /// Fonts and spacing follow the screen, so the panel reads alike on any phone.
    void PrepareFrame(const Input::WithheldInput& input) {
        ImGuiIO& io = ImGui::GetIO();
        const Vec2 screen = Screen::Size();
        io.DisplaySize = {screen.x, screen.y};
        // ImGui demands a time step above 0.
        io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
        // A screen of 1080 by 2400 gives 1080 / 26, rounded to 42; one 320 wide would give 12 and
        // gets 14 instead.
        const float fontSize = std::max(kSmallestFont, std::round(std::min(screen.x, screen.y) * kFontShareOfWidth));
        // Must happen before NewFrame, since ImGui locks the font atlas while a frame is being
        // built.
        if (fontSize != builtFontSize) BuildFont(fontSize);

        // The first touch acts as the mouse. Without one, the pointer still hovers but its button
        // counts as up.
        const Touch* finger = input.Touches.empty() ? nullptr : &input.Touches.front();
        const Vec2 pointer = finger ? finger->Position : Input::PointerPosition();
        io.MousePos = {pointer.x, screen.y - pointer.y};
        io.MouseDown[0] = finger && finger->IsDown();
        io.MouseWheel = input.Wheel;

        // Input brings keystrokes, not held keys, so the state is rebuilt from nothing: a key is
        // down just in a frame that carries its stroke.
        for (bool& down : io.KeysDown) down = false;
        io.KeyCtrl = false;
        io.KeyShift = false;
        for (const Keystroke& keystroke : input.Keystrokes) {
            if (keystroke.Kind == Keystroke::Type::Text) {
                io.AddInputCharactersUTF8(keystroke.Text.c_str());
                continue;
            }
            if (keystroke.Kind != Keystroke::Type::Key) continue;
            const Key key = keystroke.Pressed;
            io.KeysDown[static_cast<int>(key)] = true;
            io.KeyShift |= keystroke.Shift;
            // These four are mapped to the letters A, C, X and V, which ImGui takes as commands
            // only together with Ctrl.
            io.KeyCtrl |=
                keystroke.Control || key == Key::SelectAll || key == Key::Copy || key == Key::Cut || key == Key::Paste;
        }
    }

    void BuildFont(float size) {
        ImGuiIO& io = ImGui::GetIO();
        // Drops the font of the previous size, which would otherwise stay the first in the atlas
        // and remain in use.
        io.Fonts->Clear();
        const auto file = fontPath.empty() ? std::nullopt : Resources::Read(fontPath, kFontExtensions);
        if (file) {
            // The atlas frees its copy of the bytes.
            void* bytes = IM_ALLOC(file->Bytes.size());
            std::memcpy(bytes, file->Bytes.data(), file->Bytes.size());
            io.Fonts->AddFontFromMemoryTTF(bytes, static_cast<int>(file->Bytes.size()), size);
        } else {
            // An empty path asks for ImGui's built-in font and is no cause for a warning.
            if (!fontPath.empty()) Log::Warning("The debug panel has no font '{}'.", fontPath);
            ImFontConfig config;
            config.SizePixels = size;
            io.Fonts->AddFontDefault(&config);
        }
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        Picture picture(width, height);
        // The atlas lists its rows from the top; a picture from the bottom.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned char* source = pixels + 4 * (y * width + x);
                // In an atlas 64 rows high, source row 0 lands in row 63.
                picture.At(x, height - 1 - y) = {source[0], source[1], source[2], source[3]};
            }
        }
        // The atlas holds a bare pointer as its id, so this member must keep the texture alive for
        // as long as Draw may use it.
        fontTexture = std::make_shared<Texture>(std::move(picture));
        io.Fonts->SetTexID(fontTexture.get());

        ImGuiStyle& style = ImGui::GetStyle();
        // Back to the defaults first: ScaleAllSizes multiplies what is there, and a second rebuild
        // would scale the scaled sizes. A font of 42 gives a factor of 3.
        style = ImGuiStyle();
        ImGui::StyleColorsDark(&style);
        // The game behind would only make the small print harder to read.
        style.Colors[ImGuiCol_WindowBg].w = 1.f;
        style.ScaleAllSizes(size / kSmallestFont);
        style.WindowRounding = 0.f;
        // Set after the scaling, so these follow the font directly: 63 pixels at a font of 42,
        // wide enough for a finger.
        style.ScrollbarSize = size * 1.5f;
        style.GrabMinSize = size * 1.5f;
        // A finger wavers more than a mouse. At a font of 42 it must move 21 pixels before a press
        // turns into a drag.
        ImGui::GetIO().MouseDragThreshold = size / 2;
        builtFontSize = size;
    }

    void AskToEnter() {
        const ImGuiIO& io = ImGui::GetIO();
        // The pivot of one half centres the window on the point, and the height of 0 below lets it
        // fit its contents.
        ImGui::SetNextWindowPos({io.DisplaySize.x / 2, io.DisplaySize.y / 2}, ImGuiCond_Always, {0.5f, 0.5f});
        ImGui::SetNextWindowSize({io.DisplaySize.x * 0.8f, 0.f});
        constexpr ImGuiWindowFlags kFlags =
            ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
        if (ImGui::Begin("Debug options", nullptr, kFlags)) {
            ImGui::TextWrapped("Open the debug options?");
            // Two buttons share the row with one gap: 400 pixels with a spacing of 8 leave 196 for
            // each.
            const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
            // The options themselves appear with the next Update.
            if (ImGui::Button("Open", {half, 0})) asking = false;
            ImGui::SameLine();
            if (ImGui::Button("Cancel", {half, 0})) Hide();
        }
        // ImGui wants End after Begin even when Begin returned false.
        ImGui::End();
    }

    void ShowOptions() {
        const ImGuiIO& io = ImGui::GetIO();
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(io.DisplaySize);
        constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                            ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
        if (ImGui::Begin("Debug options", nullptr, kFlags)) {
            if (ImGui::Button("Close", {-1, 0})) Hide();
            // A container may go away inside an action, so the list is walked over a copy.
            for (DebugOptionContainer* container : std::vector(containers)) {
                // The copied list may still hold a container that an earlier action removed, so
                // membership is checked before the pointer is followed.
                if (std::ranges::find(containers, container) == containers.end()) continue;
                // Options are asked for anew on each frame, so a container may change what it
                // offers at any time between frames.
                for (Group& group : Arrange(container->Options())) {
                    if (!ImGui::CollapsingHeader(group.Name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
                    // The group's name becomes part of the ids inside, so options of the same name
                    // in two groups stay apart.
                    ImGui::PushID(group.Name.c_str());
                    for (const DebugOption& option : group.Options) ShowOption(option);
                    ImGui::PopID();
                }
            }
            ScrollByDragging();
        }
        ImGui::End();
    }

    /// A finger scrolls the list, as on a phone, where a scroll bar is hard to hit. It may start on a button, which
    /// lets go of it, so that lifting the finger presses nothing.
    static void ScrollByDragging() {
        const ImGuiIO& io = ImGui::GetIO();
        const bool onScrollBar = io.MousePos.x > ImGui::GetWindowWidth() - ImGui::GetStyle().ScrollbarSize;
        // The hover flag matters because a held button would otherwise hide the window from the
        // test. Dragging in a text field selects text, so it does not scroll.
        if (!ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) || !ImGui::IsMouseDragging(0) ||
            onScrollBar || io.WantTextInput)
            return;
        if (ImGui::IsAnyItemActive()) ImGui::ClearActiveID();
        // The content follows the finger: 10 pixels down lowers the scroll offset by 10.
        ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
    }

    // The id comes from Name, so two options may share a display name. The kind of value picks the
    // Show overload.
    void ShowOption(const DebugOption& option) {
        const std::string& label = option.DisplayName.empty() ? option.Name : option.DisplayName;
        ImGui::PushID(option.Name.c_str());
        std::visit([&](const auto& value) { Show(option, label, value); }, option.Value);
        ImGui::PopID();
    }

    // An option with an empty action still shows its button, which then does nothing.
    void Show(const DebugOption&, const std::string& label, const std::function<void()>& action) {
        if (ImGui::Button(label.c_str(), {-1, 0}) && action) action();
    }

    // Read again on each frame, so the box follows changes made elsewhere. Without a setter it is
    // greyed out.
    void Show(const DebugOption&, const std::string& label, const DebugProperty<bool>& property) {
        bool value = property.Get();
        ImGui::BeginDisabled(!property.Set);
        if (ImGui::Checkbox(label.c_str(), &value) && property.Set) property.Set(value);
        ImGui::EndDisabled();
    }

    // Without a setter the number is plain text. Otherwise the buttons move it by the increment,
    // or 1 if none is given, and by ten times that while Ctrl is held.
    template <class T>
    void ShowNumber(const DebugOption& option, const std::string& label, const DebugProperty<T>& property) {
        if (!property.Set) return ImGui::LabelText(label.c_str(), "%s", fmt::format("{}", property.Get()).c_str());
        T value = property.Get();
        const DebugNumberLimits& limits = option.Limits;
        const T step = static_cast<T>(limits.Increment.value_or(1));
        bool changed = false;
        if constexpr (std::is_same_v<T, int>) {
            changed = ImGui::InputInt(label.c_str(), &value, step, step * 10);
        } else {
            changed = ImGui::InputFloat(label.c_str(), &value, step, step * 10);
        }
        // Limits apply before the setter sees the value: with a maximum of 10, typing 25 sets 10.
        // A value that is already out of range is shown clamped, but not written back until it is
        // edited.
        if (limits.Min) value = std::max(value, static_cast<T>(*limits.Min));
        if (limits.Max) value = std::min(value, static_cast<T>(*limits.Max));
        if (changed) property.Set(value);
    }

    void Show(const DebugOption& option, const std::string& label, const DebugProperty<int>& property) {
        ShowNumber(option, label, property);
    }

    void Show(const DebugOption& option, const std::string& label, const DebugProperty<float>& property) {
        ShowNumber(option, label, property);
    }

    /// Typed text reaches the setter when editing ends, not with each letter.
    void Show(const DebugOption& option, const std::string& label, const DebugProperty<std::string>& property) {
        if (!property.Set) return ImGui::LabelText(label.c_str(), "%s", property.Get().c_str());
        auto edited = editedTexts.find(option.Name);
        // ImGui edits this string in place from frame to frame, so it has to outlive the call.
        if (edited == editedTexts.end()) edited = editedTexts.emplace(option.Name, property.Get()).first;
        ImGui::InputText(label.c_str(), &edited->second);
        if (ImGui::IsItemDeactivatedAfterEdit()) {
            // Copied and erased before the setter runs: the setter may raise PropertyChanged,
            // whose listener erases the same entry and would leave `edited` dangling.
            const std::string text = edited->second;
            editedTexts.erase(edited);
            property.Set(text);
        } else if (!ImGui::IsItemActive()) {
            // While nobody types here, the field follows the property.
            edited->second = property.Get();
        }
    }

    void Show(const DebugOption&, const std::string& label, const DebugChoice& choice) {
        const int current = choice.Get();
        // An index outside the names shows an empty preview instead of reading past the list.
        const bool known = current >= 0 && current < static_cast<int>(choice.Names.size());
        ImGui::BeginDisabled(!choice.Set);
        if (ImGui::BeginCombo(label.c_str(), known ? choice.Names[current].c_str() : "")) {
            for (int index = 0; index < static_cast<int>(choice.Names.size()); ++index) {
                // Picking the entry that is already current calls the setter too.
                if (ImGui::Selectable(choice.Names[index].c_str(), index == current) && choice.Set) choice.Set(index);
            }
            ImGui::EndCombo();
        }
        ImGui::EndDisabled();
    }

    /// Text typed on a desktop arrives only while the keyboard is shown.
    void FollowTextInput() {
        // `visible` matters when the panel was hidden during this very frame: ImGui may still want
        // text, but the keyboard must not come back.
        const bool wants = visible && ImGui::GetIO().WantTextInput;
        if (wants == showsKeyboard) return;
        showsKeyboard = wants;
        if (wants) {
            Keyboard::Show();
        } else {
            Keyboard::Hide();
        }
    }

    ImGuiContext* context = nullptr;
    std::string fontPath;
    // Zero matches no real font size, so the first frame always builds the font.
    float builtFontSize = 0.f;
    std::shared_ptr<Texture> fontTexture;
    std::vector<DebugOptionContainer*> containers;
    // Unfinished text by option name, kept between frames until editing ends or the property
    // changes.
    std::map<std::string, std::string> editedTexts;
    bool visible = false;
    bool asking = false;
    bool hasDrawing = false;
    // Whether this panel asked for the keyboard, so that hiding the panel leaves alone one that it
    // did not show.
    bool showsKeyboard = false;
};

Panel& ThePanel() {
    return Global<Panel>();
}

}  // namespace

void Initialize(std::string_view fontPath) {
    ThePanel().Initialize(fontPath);
}
bool IsInitialized() {
    return ThePanel().IsInitialized();
}
void Show(bool requireEntryCheck) {
    ThePanel().Show(requireEntryCheck);
}
void Hide() {
    ThePanel().Hide();
}
bool IsVisible() {
    return ThePanel().IsVisible();
}
void AddOptionContainer(DebugOptionContainer& container) {
    ThePanel().Add(container);
}
void RemoveOptionContainer(DebugOptionContainer& container) {
    ThePanel().Remove(container);
}
// Meant to run ahead of Draw in a frame; a Draw without a new Update repeats the last one built.
void Update() {
    ThePanel().Update();
}
void Draw() {
    ThePanel().Draw();
}

}  // namespace wf::DebugPanel
