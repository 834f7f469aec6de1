#include "FaceRules.h"

#include "formdefs/face/DrawFace.h"

#include <algorithm>

namespace testing_support {

namespace {

class RuleCanvas final : public FaceCanvas {
public:
    explicit RuleCanvas(FaceMedia media) : m_media(media) {}
    void Text(float, float, FaceFont, float, FaceAlign, const std::string&) override {}
    void Value(float, float, float, const std::string&) override {}
    void Box(float top, float left, float bottom, float right, float) override {
        AddRect(top, left, bottom, right);
    }
    void Shaded(float top, float left, float bottom, float right) override {
        AddRect(top, left, bottom, right);
    }
    void Line(float top1, float left1, float top2, float left2, float) override {
        if (top1 == top2)
            rules.push_back({true, top1, std::min(left1, left2), std::max(left1, left2)});
        else if (left1 == left2)
            rules.push_back({false, left1, std::min(top1, top2), std::max(top1, top2)});
    }
    void CheckBox(float, float, float) override {}
    FaceMedia Media() const override { return m_media; }

    std::vector<FaceRule> rules;

private:
    void AddRect(double top, double left, double bottom, double right) {
        rules.push_back({true, top, left, right});
        rules.push_back({true, bottom, left, right});
        rules.push_back({false, left, top, bottom});
        rules.push_back({false, right, top, bottom});
    }
    FaceMedia m_media;
};

} // namespace

std::vector<FaceRule> FaceRules(const FormFace& face, const std::string& copy, FaceMedia media) {
    RuleCanvas canvas(media);
    DrawFace(canvas, face, copy, "2026");
    return canvas.rules;
}

FaceCell CellAround(const std::vector<FaceRule>& rules, double x, double y, FaceCell open) {
    FaceCell cell = open;
    for (const FaceRule& r : rules) {
        if (r.horizontal && x > r.from && x < r.to) {
            if (r.at <= y)
                cell.top = std::max(cell.top, r.at);
            else
                cell.bottom = std::min(cell.bottom, r.at);
        } else if (!r.horizontal && y > r.from && y < r.to) {
            if (r.at <= x)
                cell.left = std::max(cell.left, r.at);
            else
                cell.right = std::min(cell.right, r.at);
        }
    }
    return cell;
}

} // namespace testing_support
