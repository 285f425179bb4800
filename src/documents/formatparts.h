#pragma once
// Where each page format lives in the main window: the text boxes and value
// lines of its field file, its picture slots, editor, buttons, style and the
// operations that act on it. Save, Preview, Open, New, the picture slots and
// the format and colour buttons reach a format through this one table instead
// of a copy of each step per format. The window describes its formats once,
// when it is built.

#include "documents/core/fieldfile.h"
#include "shell/frmmain.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ComboBox;
class Image;
class ImagingControl;
class Label;
class OptionButton;
class PictureBox;
class TextBox;
} // namespace platform

namespace documents {

// Where one value line of the format's field file comes from and goes back to.
// Exactly one pointer is set, matching the line's kind in the layout; the
// bindings follow from the layout (fieldLayout) and the format's parts.
struct ValueBinding {
    std::string* text = nullptr;        // a slot string, a colour hex text or the style
    std::int32_t* number = nullptr;     // a colour value
    platform::ComboBox* list = nullptr; // a link-type list
};

// One picture slot: its image, its imaging control, its four strings, its
// pictures in the store and the name it gives itself while the pictures-and-
// sounds dialog is open.
struct SlotParts {
    platform::Image* image = nullptr;
    platform::ImagingControl* lead = nullptr;
    std::string* picPath = nullptr;
    std::string* picName = nullptr;
    std::string* soundPath = nullptr;
    std::string* soundName = nullptr;
    const char* placeholder = ""; // shown while the slot is empty
    const char* highlighted = ""; // shown while the dialog is open
    const char* source = "";      // PictureSource while the dialog is open
    // Whether the field file keeps the slot's sound (it does not for
    // Multi-Link's heading picture); follows from the layout.
    bool soundStored = true;
};

struct FormatParts {
    FieldFormat format = FieldFormat::Usual;
    std::vector<platform::TextBox*> boxes;    // in index order
    std::vector<platform::Label*> textLabels; // drawn in the text colour with the boxes
    std::vector<ValueBinding> values;         // in the order of the field-file layout
    std::vector<SlotParts> pictureSlots;    // the format's picture first, then linked pictures 1-4
    std::vector<platform::ComboBox*> lists; // the link-type lists
    platform::PictureBox* editor = nullptr;
    platform::OptionButton* button = nullptr;
    std::string* fileName = nullptr;
    std::string* style = nullptr;
    std::int32_t* textColor = nullptr;
    std::string* textColorHex = nullptr;
    std::int32_t* backColor = nullptr;
    std::string* backColorHex = nullptr;
    void (frmMain::*compile)() = nullptr;
};

// The four formats of one main window.
class FormatTable {
public:
    explicit FormatTable(frmMain& window);
    const FormatParts& operator[](FieldFormat format) const;

private:
    std::array<FormatParts, 4> parts_; // indexed by FieldFormat
};

// The description of `format` in the window's table.
const FormatParts& formatParts(const frmMain& window, FieldFormat format);

// One picture slot of a format: 0 the format's own picture, 1-4 the linked
// pictures of Multi-Link.
const SlotParts& pictureSlot(const frmMain& window, FieldFormat format, std::size_t slot = 0);

// The picture slot whose PictureSource text is `source`, of any format; null
// for a text that names no slot.
const SlotParts* slotNamed(const frmMain& window, std::string_view source);

// The format whose button in "Formats:" is set; none before the window has
// loaded.
std::optional<FieldFormat> currentFormat(const frmMain& window);

} // namespace documents
