// The face of the test-only form 1099-TST: the 1099-NEC face under the test form's names. Its
// fields stand where 1099-NEC's do, so the boxes, fill and instructions are that form's.
#include "testform/TestForm.h"

#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/face/Faces.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr std::pair<const char*, const char*> kNames[] = {
    {"1099-NEC", "1099-TST"},
    {"Nonemployee", "Test Form"},
    {"Compensation", "Payments"},
    {"www.irs.gov/Form1099NEC", "www.irs.gov/Form1099TST"},
};

static_assert(layout::ftst::kBox1 == layout::f1099nec::kBox1 &&
                  layout::ftst::kBox7Line2 == layout::f1099nec::kBox7Line2,
              "the test form keeps 1099-NEC's fields, so its fill items are that form's");

} // namespace

const FormFace& FaceTst() {
    static const std::vector<FaceItem> items = [] {
        const std::span<const FaceItem> nec = Face1099Nec().items;
        std::vector<FaceItem> renamed(nec.begin(), nec.end());
        for (FaceItem& item : renamed)
            for (const auto& [from, to] : kNames)
                if (item.text && std::strcmp(item.text, from) == 0)
                    item.text = to;
        return renamed;
    }();
    static const FormFace face = [] {
        FormFace renamed = Face1099Nec();
        renamed.items = items;
        return renamed;
    }();
    return face;
}
