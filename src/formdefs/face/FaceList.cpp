#include "formdefs/face/FaceList.h"

#include "formdefs/FormDefinition.h"
#include "formdefs/face/DrawFace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

const FormFace* FindFormFace(FormId form) {
    const FormDefinition& definition = GetFormDefinition(form);
    return definition.face ? &definition.face() : nullptr;
}

namespace {

constexpr float kSameLine = 0.04f; // texts whose tops differ less stand on one line

bool Shows(const FaceItem& item, const std::string& copy) {
    return item.media != FaceMedia::Pdf && ShowsOnCopy(item.copies, copy);
}

bool Holds(const FaceRect& r, float top, float left) {
    return top >= r.top && top <= r.bottom && left >= r.left && left <= r.right;
}

// Where a text starts, whatever its alignment (widths estimated from the size).
float TextLeft(const FaceItem& t) {
    const float width = static_cast<float>(std::strlen(t.text)) * t.size * 0.5f / 72.0f;
    if (t.align == FaceAlign::Center)
        return t.left - width / 2;
    if (t.align == FaceAlign::Right)
        return t.left - width;
    return t.left;
}

std::string JoinLine(std::vector<const FaceItem*> line) {
    std::sort(line.begin(), line.end(),
              [](const FaceItem* a, const FaceItem* b) { return TextLeft(*a) < TextLeft(*b); });
    std::string text;
    for (const FaceItem* t : line) {
        if (!text.empty())
            text += ' ';
        text += t->text;
    }
    return text;
}

} // namespace

namespace {

struct Edge {
    float at;   // y of a horizontal edge, x of a vertical one
    float from; // its extent along the other axis
    float to;
};

// The cell of the face's rules around a point: the nearest edge of a box or a rule on each
// side whose extent passes the point. False where a side has none.
bool CellAround(const FormFace& face, const std::string& copy, float top, float left,
                FaceRect* cell) {
    std::vector<Edge> across; // horizontal
    std::vector<Edge> down;   // vertical
    for (const FaceItem& item : face.items) {
        if (!Shows(item, copy))
            continue;
        if (item.kind == FaceItem::Box || item.kind == FaceItem::Shaded) {
            across.push_back({item.top, item.left, item.right});
            across.push_back({item.bottom, item.left, item.right});
            down.push_back({item.left, item.top, item.bottom});
            down.push_back({item.right, item.top, item.bottom});
        } else if (item.kind == FaceItem::Line) {
            if (std::fabs(item.top - item.bottom) < 0.005f)
                across.push_back({item.top, std::min(item.left, item.right),
                                  std::max(item.left, item.right)});
            else if (std::fabs(item.left - item.right) < 0.005f)
                down.push_back({item.left, std::min(item.top, item.bottom),
                                std::max(item.top, item.bottom)});
        }
    }
    constexpr float kNone = 1e9f;
    FaceRect r{-kNone, -kNone, kNone, kNone};
    const Edge* above = nullptr;
    const Edge* below = nullptr;
    for (const Edge& e : across) {
        if (left < e.from || left > e.to)
            continue;
        if (e.at <= top && e.at > r.top) {
            r.top = e.at;
            above = &e;
        } else if (e.at > top && e.at < r.bottom) {
            r.bottom = e.at;
            below = &e;
        }
    }
    for (const Edge& e : down) {
        if (top < e.from || top > e.to)
            continue;
        if (e.at <= left)
            r.left = std::max(r.left, e.at);
        else
            r.right = std::min(r.right, e.at);
    }
    if (!above || !below)
        return false;
    // A cell open at the form's edge ends where its rules end.
    if (r.left == -kNone)
        r.left = std::max(above->from, below->from);
    if (r.right == kNone)
        r.right = std::min(above->to, below->to);
    *cell = r;
    return true;
}

} // namespace

FaceCaption FaceCaptionAt(const FormFace& face, const std::string& copy, float top, float left) {
    FaceCaption out;
    out.inBox = CellAround(face, copy, top, left, &out.box);
    std::vector<const FaceItem*> texts;
    for (const FaceItem& item : face.items)
        if (Shows(item, copy) && item.kind == FaceItem::Text && item.text[0] != '\0')
            texts.push_back(&item);
    if (out.inBox) {
        // The box's first line of texts.
        const FaceItem* first = nullptr;
        for (const FaceItem* t : texts)
            if (Holds(out.box, t->top, TextLeft(*t) + 0.01f) &&
                (!first || t->top < first->top - kSameLine ||
                 (std::fabs(t->top - first->top) <= kSameLine && TextLeft(*t) < TextLeft(*first))))
                first = t;
        if (!first)
            return out;
        std::vector<const FaceItem*> line;
        for (const FaceItem* t : texts)
            if (Holds(out.box, t->top, TextLeft(*t) + 0.01f) &&
                std::fabs(t->top - first->top) <= kSameLine)
                line.push_back(t);
        out.text = JoinLine(line);
        return out;
    }
    // Outside the boxes: the text right of the point on its line, and the square before it.
    const FaceItem* next = nullptr;
    for (const FaceItem* t : texts) {
        const float at = TextLeft(*t);
        if (std::fabs(t->top - top) <= 0.12f && at >= left - 0.02f && at - left < 0.6f &&
            (!next || at < TextLeft(*next)))
            next = t;
    }
    if (!next)
        return out;
    out.text = next->text;
    // The header's square before its text, a little margin about it, up to the text.
    const FaceItem* square = nullptr;
    for (const FaceItem& item : face.items) {
        if (!Shows(item, copy) || item.kind != FaceItem::CheckBox ||
            std::fabs(item.top - next->top) > 0.12f ||
            item.left + item.bottom > TextLeft(*next) + 0.02f)
            continue;
        if (!square || item.left > square->left)
            square = &item;
    }
    if (square) {
        constexpr float kMargin = 0.06f;
        out.box = {square->top - kMargin, square->left - kMargin,
                   square->top + square->bottom + kMargin, TextLeft(*next)};
    }
    return out;
}

std::optional<FaceRect> FaceSquareAt(const FormFace& face, const std::string& copy, float top,
                                     float left) {
    constexpr float kSlack = 0.03f;
    for (const FaceItem& item : face.items) {
        if (item.kind != FaceItem::CheckBox || !Shows(item, copy))
            continue;
        const FaceRect square{item.top, item.left, item.top + item.bottom, item.left + item.bottom};
        if (Holds({square.top - kSlack, square.left - kSlack, square.bottom + kSlack,
                   square.right + kSlack},
                  top, left))
            return square;
    }
    return std::nullopt;
}
