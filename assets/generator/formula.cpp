// Formula layout: boxes for glyphs, rows, scripts, fractions, fences, sums
// and cases, read from the compact notation described in formula.h, and
// running text with formulas broken into lines.

#include "formula.h"

#include "drawkit.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace formula {

const char* const kTextFamily = "Liberation Sans";
const char* const kMathFamily = "DejaVu Serif";

// The pixel size is rounded to a whole number and clamped to at least 1, so a request of 0.4 still
// gives a valid 1-pixel font rather than a zero size; mathFont below follows the same rule.
QFont textFont(qreal pixelSize, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(kTextFamily));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(drawkit::textHinting());
    return font;
}

QFont mathFont(qreal pixelSize, bool italic)
{
    QFont font(QString::fromLatin1(kMathFamily));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setItalic(italic);
    font.setHintingPreference(drawkit::textHinting());
    return font;
}

namespace {

// Lays out one string in one font. leftSpace and rightSpace widen the box on each side, and
// italicCorrection adds width after the advance, so the next box starts further right than the
// slanted glyph ends.
class GlyphBox : public Box {
public:
    GlyphBox(
        const QString& text, const QFont& font, qreal leftSpace, qreal rightSpace, qreal italicCorrection)
        : m_text(text)
        , m_font(font)
        , m_left(leftSpace)
    {
        const QFontMetricsF fm(font);
        const QRectF tight = fm.tightBoundingRect(text);
        width = leftSpace + fm.horizontalAdvance(text) + italicCorrection + rightSpace;
        // Ascent is never below the x-height, so short signs such as '-' or '·' still give a row
        // the height of lowercase letters, and scripts and fractions built on them sit where they
        // would on a letter.
        ascent = qMax(-tight.top(), fm.xHeight());
        // The tight bottom is negative for glyphs that lie wholly above the baseline, so descent
        // is clamped to 0.
        descent = qMax(tight.bottom(), 0.0);
    }
    void draw(QPainter& p, qreal x, qreal baseline) const override
    {
        p.setFont(m_font);
        // The text starts after the left space; the right space and italic correction only count
        // in the width.
        p.drawText(QPointF(x + m_left, baseline), m_text);
    }

private:
    QString m_text;
    QFont m_font;
    qreal m_left;
};

// Has width only, with zero ascent and descent, so it never changes the height of the row that
// holds it. It also serves as the empty base of a script that has nothing before it.
class SpaceBox : public Box {
public:
    explicit SpaceBox(qreal w) { width = w; }
    void draw(QPainter&, qreal, qreal) const override { }
};

class RowBox : public Box {
public:
    // A row's width is the sum of its items' widths, and its ascent and descent are the largest of
    // theirs, because all items share one baseline.
    void add(BoxPtr box)
    {
        width += box->width;
        ascent = qMax(ascent, box->ascent);
        descent = qMax(descent, box->descent);
        m_items.push_back(std::move(box));
    }
    bool empty() const { return m_items.empty(); }
    // The caller must check empty() first, because back() on an empty vector is undefined. The
    // metrics are rebuilt by re-adding the remaining items, since a maximum cannot be undone by
    // subtraction.
    BoxPtr takeLast()
    {
        BoxPtr last = std::move(m_items.back());
        m_items.pop_back();
        width = 0;
        ascent = 0;
        descent = 0;
        std::vector<BoxPtr> rest = std::move(m_items);
        m_items.clear();
        for (BoxPtr& b : rest)
            add(std::move(b));
        return last;
    }
    void draw(QPainter& p, qreal x, qreal baseline) const override
    {
        for (const BoxPtr& b : m_items) {
            // Each item is drawn on the shared baseline at the x where the items before it end.
            b->draw(p, x, baseline);
            x += b->width;
        }
    }

private:
    std::vector<BoxPtr> m_items;
};

class ScriptBox : public Box {
public:
    // The subscript and superscript share one column right after the base, the subscript below the
    // baseline and the superscript above it.
    ScriptBox(BoxPtr base, BoxPtr sub, BoxPtr sup, qreal size)
        : m_base(std::move(base))
        , m_sub(std::move(sub))
        , m_sup(std::move(sup))
    {
        // The default shifts scale with size. At size 20 the subscript drops 4.4 and the
        // superscript rises 8.4; a base with descent 6 pushes the subscript down to max(4.4, 6 +
        // 1) = 7.
        m_subShift = size * 0.22;
        m_supShift = size * 0.42;
        if (m_sub)
            m_subShift = qMax(m_subShift, m_base->descent + size * 0.05);
        if (m_sup)
            m_supShift = qMax(m_supShift, m_base->ascent - size * 0.25);
        qreal scripts = 0;
        if (m_sub)
            scripts = qMax(scripts, m_sub->width);
        if (m_sup)
            scripts = qMax(scripts, m_sup->width);
        // Because the scripts stack, only the wider of the two adds width. With a base 10 wide,
        // scripts 6 and 8 wide and size 20, the width is 10 + 8 + 1 = 19.
        width = m_base->width + scripts + size * 0.05;
        ascent = m_base->ascent;
        descent = m_base->descent;
        // The box grows above or below the base only when a script reaches past it.
        if (m_sup)
            ascent = qMax(ascent, m_supShift + m_sup->ascent);
        if (m_sub)
            descent = qMax(descent, m_subShift + m_sub->descent);
    }
    void draw(QPainter& p, qreal x, qreal baseline) const override
    {
        m_base->draw(p, x, baseline);
        const qreal sx = x + m_base->width;
        if (m_sub)
            m_sub->draw(p, sx, baseline + m_subShift);
        if (m_sup)
            m_sup->draw(p, sx, baseline - m_supShift);
    }

private:
    BoxPtr m_base, m_sub, m_sup;
    qreal m_subShift = 0, m_supShift = 0;
};

// Height of the math axis above the baseline. Fraction bars, the centring of the sum sign and the
// centre of cases all use it.
qreal axisHeight(qreal size)
{
    return size * 0.30;
}

class FractionBox : public Box {
public:
    FractionBox(BoxPtr num, BoxPtr den, qreal size)
        : m_num(std::move(num))
        , m_den(std::move(den))
        , m_size(size)
    {
        // pad widens the bar past the wider of numerator and denominator; gap separates each of
        // them from the bar.
        const qreal pad = size * 0.12;
        const qreal gap = size * 0.14;
        width = qMax(m_num->width, m_den->width) + 2 * pad;
        m_axis = axisHeight(size);
        // The numerator's full height stacks on the bar. At size 20 the axis is 6 and the gap 2.8,
        // so a numerator with ascent 10 and descent 2 gives an ascent of 20.8.
        ascent = m_axis + gap + m_num->descent + m_num->ascent;
        // The denominator hangs below the bar, which is already axis-height above the baseline, so
        // the axis is subtracted from the depth.
        descent = gap + m_den->ascent + m_den->descent - m_axis;
        m_gap = gap;
        m_pad = pad;
    }
    void draw(QPainter& p, qreal x, qreal baseline) const override
    {
        const qreal bar = baseline - m_axis;
        p.save();
        // The bar thickness grows with size but never drops below 0.8 px. save/restore keeps this
        // pen width from reaching later boxes, and the painter's colour is kept.
        p.setPen(QPen(p.pen().color(), qMax(0.8, m_size * 0.065)));
        p.drawLine(QPointF(x + m_pad * 0.5, bar), QPointF(x + width - m_pad * 0.5, bar));
        p.restore();
        // The numerator's baseline is placed so its lowest point sits gap above the bar, and it is
        // centred in the box; the denominator mirrors this below.
        m_num->draw(p, x + (width - m_num->width) / 2, bar - m_gap - m_num->descent);
        m_den->draw(p, x + (width - m_den->width) / 2, bar + m_gap + m_den->ascent);
    }

private:
    BoxPtr m_num, m_den;
    qreal m_size, m_axis = 0, m_gap = 0, m_pad = 0;
};

// Round brackets grown to the height of their contents.
class FenceBox : public Box {
public:
    FenceBox(BoxPtr body, qreal size)
        : m_body(std::move(body))
        , m_size(size)
    {
        // Each side takes fence plus inset, 0.4 of the size: 8 px per side at size 20.
        m_fence = size * 0.34;
        m_inset = size * 0.06;
        width = m_body->width + 2 * (m_fence + m_inset);
        ascent = m_body->ascent + size * 0.08;
        descent = m_body->descent + size * 0.08;
    }
    void draw(QPainter& p, qreal x, qreal baseline) const override
    {
        // The brackets span the whole box, including the 0.08·size added above and below the body.
        const qreal top = baseline - ascent;
        const qreal bottom = baseline + descent;
        const qreal bulge = m_fence * 0.75;
        p.save();
        p.setPen(QPen(p.pen().color(), qMax(0.8, m_size * 0.07), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath left;
        // Each curve runs from top to bottom at 0.85 of the fence width in from its edge. Its
        // control points bulge outward by 0.75 of the fence width, leftward on the left side and
        // mirrored on the right.
        const qreal lx = x + m_fence * 0.85;
        left.moveTo(lx, top);
        left.cubicTo(
            lx - bulge, top + (bottom - top) * 0.25, lx - bulge, bottom - (bottom - top) * 0.25, lx, bottom);
        QPainterPath right;
        const qreal rx = x + width - m_fence * 0.85;
        right.moveTo(rx, top);
        right.cubicTo(
            rx + bulge, top + (bottom - top) * 0.25, rx + bulge, bottom - (bottom - top) * 0.25, rx, bottom);
        p.drawPath(left);
        p.drawPath(right);
        p.restore();
        m_body->draw(p, x + m_fence + m_inset, baseline);
    }

private:
    BoxPtr m_body;
    qreal m_size, m_fence = 0, m_inset = 0;
};

// A big operator with limits above and below (the sum).
class LimitsBox : public Box {
public:
    LimitsBox(BoxPtr op, qreal size)
        : m_op(std::move(op))
        , m_size(size)
    {
        // Metrics are recomputed here and in setLimits, so width, ascent and descent always match
        // the limits currently attached.
        relayout();
    }
    // A null argument keeps the limit already set, so "_{a}" and then "^{b}" after a sum fill both
    // limits over two calls.
    void setLimits(BoxPtr sub, BoxPtr sup)
    {
        if (sub)
            m_sub = std::move(sub);
        if (sup)
            m_sup = std::move(sup);
        relayout();
    }
    void draw(QPainter& p, qreal x, qreal baseline) const override
    {
        // The operator is drawn m_opShift below the baseline, and each limit is centred over or
        // under it with a gap of 0.08·size.
        m_op->draw(p, x + (width - m_op->width) / 2, baseline + m_opShift);
        const qreal gap = m_size * 0.08;
        if (m_sup)
            m_sup->draw(p, x + (width - m_sup->width) / 2,
                baseline + m_opShift - m_op->ascent - gap - m_sup->descent);
        if (m_sub)
            m_sub->draw(p, x + (width - m_sub->width) / 2,
                baseline + m_opShift + m_op->descent + gap + m_sub->ascent);
    }

private:
    void relayout()
    {
        // centre the operator on the math axis
        m_opShift = (m_op->ascent - m_op->descent) / 2 - axisHeight(m_size);
        const qreal gap = m_size * 0.08;
        width = m_op->width;
        ascent = m_op->ascent - m_opShift;
        descent = m_op->descent + m_opShift;
        if (m_sup) {
            width = qMax(width, m_sup->width);
            ascent += gap + m_sup->ascent + m_sup->descent;
        }
        if (m_sub) {
            width = qMax(width, m_sub->width);
            descent += gap + m_sub->ascent + m_sub->descent;
        }
        // The extra 0.15·size is a margin. draw centres every part, so the margin splits evenly
        // between the two sides.
        width += m_size * 0.15;
    }
    BoxPtr m_op, m_sub, m_sup;
    qreal m_size, m_opShift = 0;
};

// A left brace in front of rows of cells, the cells of a column aligned left.
class CasesBox : public Box {
public:
    // Each column's x comes from the widest cell in that column across all rows. A row with fewer
    // cells leaves its trailing columns empty.
    CasesBox(std::vector<std::vector<BoxPtr>> rows, qreal size)
        : m_rows(std::move(rows))
        , m_size(size)
    {
        const qreal rowGap = size * 0.30;
        const qreal colGap = size * 0.5;
        m_brace = size * 0.55;
        size_t columns = 0;
        for (const auto& row : m_rows)
            columns = std::max(columns, row.size());
        m_colX.assign(columns, 0);
        std::vector<qreal> colWidth(columns, 0);
        for (const auto& row : m_rows)
            for (size_t c = 0; c < row.size(); ++c)
                colWidth[c] = qMax(colWidth[c], row[c]->width);
        // The first column starts after the brace plus 0.15·size, and each later column starts
        // after the one before it plus colGap.
        qreal cx = m_brace + size * 0.15;
        for (size_t c = 0; c < columns; ++c) {
            m_colX[c] = cx;
            cx += colWidth[c] + colGap;
        }
        // The loop adds a gap after every column; the last one is removed from the width.
        width = cx - colGap;
        qreal total = 0;
        for (const auto& row : m_rows) {
            // Each row takes at least 0.5·size above and 0.1·size below its baseline, so a row of
            // empty cells still takes up space.
            qreal a = size * 0.5, d = size * 0.1;
            for (const BoxPtr& b : row) {
                a = qMax(a, b->ascent);
                d = qMax(d, b->descent);
            }
            m_rowAscent.push_back(a);
            m_rowDescent.push_back(d);
            total += a + d;
        }
        // Gaps lie only between rows: n rows add n − 1 gaps.
        total += rowGap * qreal(m_rows.size() - 1);
        m_rowGap = rowGap;
        // The block is centred on the math axis. A total height of 40 at size 20 gives an ascent
        // of 26 and a descent of 14.
        ascent = total / 2 + axisHeight(size);
        descent = total - ascent;
    }
    void draw(QPainter& p, qreal x, qreal baseline) const override
    {
        const qreal top = baseline - ascent;
        const qreal bottom = baseline + descent;
        const qreal mid = (top + bottom) / 2;
        const qreal bx = x + m_brace * 0.55;
        const qreal w = m_brace * 0.35;
        p.save();
        p.setPen(QPen(p.pen().color(), qMax(0.8, m_size * 0.07), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath brace;
        // The brace starts with a hook at the top right, runs down to the middle, points left by w
        // there, and mirrors that path down to a hook at the bottom.
        brace.moveTo(bx + w, top);
        brace.quadTo(bx, top, bx, top + w);
        brace.lineTo(bx, mid - w);
        brace.quadTo(bx, mid, bx - w, mid);
        brace.quadTo(bx, mid, bx, mid + w);
        brace.lineTo(bx, bottom - w);
        brace.quadTo(bx, bottom, bx + w, bottom);
        p.drawPath(brace);
        p.restore();
        // Rows stack from the top. Each row's baseline is its own ascent below the top of that
        // row, and the next row starts after its descent and the row gap.
        qreal y = top;
        for (size_t r = 0; r < m_rows.size(); ++r) {
            const qreal rowBaseline = y + m_rowAscent[r];
            for (size_t c = 0; c < m_rows[r].size(); ++c)
                m_rows[r][c]->draw(p, x + m_colX[c], rowBaseline);
            y += m_rowAscent[r] + m_rowDescent[r] + m_rowGap;
        }
    }

private:
    std::vector<std::vector<BoxPtr>> m_rows;
    std::vector<qreal> m_colX, m_rowAscent, m_rowDescent;
    qreal m_size, m_brace = 0, m_rowGap = 0;
};

// Reads the compact formula notation:
//   letters are italic variables, digits and signs upright, ' ' a thin space;
//   x_{..} and x^{..} scripts; \frac{num}{den}; \left( .. \right);
//   \sum_{..}^{..}; \cases{a & b \\ c & d}; \text{plain words}; \quad.
class FormulaParser {
public:
    // Recursive descent over m_src with the cursor m_pos. m_size is the current size; it shrinks
    // while a script is read and is restored afterwards.
    FormulaParser(const QString& source, qreal size)
        : m_src(source)
        , m_size(size)
    {
    }

    BoxPtr parse()
    {
        auto row = parseRow();
        return row;
    }

private:
    QChar peek(int ahead = 0) const
    {
        // Past the end this returns a null QChar, so every character test fails instead of reading
        // out of range.
        const int i = m_pos + ahead;
        return i < m_src.size() ? m_src.at(i) : QChar();
    }
    bool atEnd() const { return m_pos >= m_src.size(); }
    bool lookingAt(const char* word) const
    {
        // mid() stops at the end of the string, so near the end a shorter remainder simply does
        // not match.
        return m_src.mid(m_pos, int(qstrlen(word))) == QLatin1String(word);
    }

    // Stops at '}', '&', "\\", "\right" or the end.
    std::unique_ptr<RowBox> parseRow()
    {
        // Stop characters are left unread, for the caller to consume or to treat as the end.
        auto row = std::make_unique<RowBox>();
        while (!atEnd()) {
            const QChar c = peek();
            if (c == QLatin1Char('}') || c == QLatin1Char('&') || lookingAt("\\\\") || lookingAt("\\right"))
                break;
            // A script always attaches to the last box the row already holds.
            if (c == QLatin1Char('_') || c == QLatin1Char('^')) {
                ++m_pos;
                attachScript(*row, c == QLatin1Char('_'));
                continue;
            }
            row->add(parseAtom());
        }
        return row;
    }

    BoxPtr parseGroupOrChar()
    {
        // Braces are optional. A missing closing brace is tolerated, since nothing is consumed
        // when it is absent.
        if (peek() == QLatin1Char('{')) {
            ++m_pos;
            BoxPtr inner = parseRow();
            if (peek() == QLatin1Char('}'))
                ++m_pos;
            return inner;
        }
        return parseAtom();
    }

    void attachScript(RowBox& row, bool sub)
    {
        const qreal saved = m_size;
        // Scripts are set at 0.72 of the current size, and nested scripts shrink again: 20, then
        // 14.4, then about 10.4. The size is restored before the ScriptBox is built, so its shifts
        // use the outer size.
        m_size = saved * 0.72;
        BoxPtr script = parseGroupOrChar();
        m_size = saved;
        // A script with nothing before it gets a zero-width base.
        BoxPtr base = row.empty() ? std::make_unique<SpaceBox>(0) : row.takeLast();
        // Limits on a sum are attached to the LimitsBox itself rather than wrapped in a ScriptBox.
        // An opposite script that follows comes back through this branch on the next loop of
        // parseRow.
        if (auto* limits = dynamic_cast<LimitsBox*>(base.get())) {
            limits->setLimits(sub ? std::move(script) : nullptr, sub ? nullptr : std::move(script));
            row.add(std::move(base));
            return;
        }
        // a second script on the same base: sub then sup, or sup then sub
        if (peek() == QLatin1Char(sub ? '^' : '_')) {
            ++m_pos;
            m_size = saved * 0.72;
            BoxPtr other = parseGroupOrChar();
            m_size = saved;
            // Whichever script comes first in the source, the subscript is passed second and the
            // superscript third.
            row.add(std::make_unique<ScriptBox>(std::move(base), sub ? std::move(script) : std::move(other),
                sub ? std::move(other) : std::move(script), m_size));
            return;
        }
        row.add(std::make_unique<ScriptBox>(
            std::move(base), sub ? std::move(script) : nullptr, sub ? nullptr : std::move(script), m_size));
    }

    // Returns the raw text up to the matching brace. Inner braces are kept and the outer ones
    // dropped. Without a leading '{' it returns an empty string and reads nothing; an unclosed
    // group takes the rest of the source.
    QString readBraced()
    {
        QString out;
        if (peek() != QLatin1Char('{'))
            return out;
        ++m_pos;
        int depth = 1;
        while (!atEnd()) {
            const QChar c = m_src.at(m_pos++);
            if (c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char('}') && --depth == 0)
                break;
            out += c;
        }
        return out;
    }

    BoxPtr parseCommand()
    {
        ++m_pos; // the backslash
        QString name;
        // A command name is the run of letters after the backslash. When there is none, the single
        // character that follows decides: ',' and ' ' give small spaces, and any other character
        // is laid out as that glyph.
        while (!atEnd() && peek().isLetter())
            name += m_src.at(m_pos++);
        if (name.isEmpty()) {
            const QChar c = atEnd() ? QChar() : m_src.at(m_pos++);
            if (c == QLatin1Char(','))
                return std::make_unique<SpaceBox>(m_size * 0.17);
            if (c == QLatin1Char(' '))
                return std::make_unique<SpaceBox>(m_size * 0.33);
            return glyph(c);
        }
        if (name == QLatin1String("frac")) {
            BoxPtr num = parseGroupOrChar();
            BoxPtr den = parseGroupOrChar();
            return std::make_unique<FractionBox>(std::move(num), std::move(den), m_size);
        }
        if (name == QLatin1String("text")) {
            const QString words = readBraced();
            // Words in \text are set in the text font at 0.92 of the size, with no spacing added
            // around them.
            return std::make_unique<GlyphBox>(words, textFont(m_size * 0.92), 0, 0, 0);
        }
        if (name == QLatin1String("mathrm")) {
            const QString letters = readBraced();
            return std::make_unique<GlyphBox>(letters, mathFont(m_size, false), 0, 0, 0);
        }
        if (name == QLatin1String("quad"))
            return std::make_unique<SpaceBox>(m_size);
        if (name == QLatin1String("left")) {
            // Whatever character follows \left is skipped, because FenceBox always draws round
            // brackets.
            ++m_pos; // the opening delimiter
            BoxPtr body = parseRow();
            if (lookingAt("\\right"))
                m_pos += 7; // "\right" and the closing delimiter
            return std::make_unique<FenceBox>(std::move(body), m_size);
        }
        if (name == QLatin1String("sum")) {
            auto op
                = std::make_unique<GlyphBox>(QString(QChar(0x2211)), mathFont(m_size * 1.45, false), 0, 0, 0);
            return std::make_unique<LimitsBox>(std::move(op), m_size);
        }
        if (name == QLatin1String("cases")) {
            // Cells are split at '&' and rows at "\\". Any other stop, such as '}' or the end,
            // closes the cases; a '}' there is consumed.
            std::vector<std::vector<BoxPtr>> rows(1);
            if (peek() == QLatin1Char('{'))
                ++m_pos;
            while (!atEnd()) {
                rows.back().push_back(parseRow());
                if (peek() == QLatin1Char('&')) {
                    ++m_pos;
                } else if (lookingAt("\\\\")) {
                    m_pos += 2;
                    rows.emplace_back();
                } else {
                    if (peek() == QLatin1Char('}'))
                        ++m_pos;
                    break;
                }
            }
            return std::make_unique<CasesBox>(std::move(rows), m_size);
        }
        // An unknown command lays out its own name in upright type, so "\sin" shows as "sin".
        return std::make_unique<GlyphBox>(name, mathFont(m_size, false), 0, 0, 0);
    }

    BoxPtr parseAtom()
    {
        const QChar c = peek();
        if (c == QLatin1Char('\\'))
            return parseCommand();
        // A braced group inside a row becomes one nested row, so a following script applies to the
        // whole group.
        if (c == QLatin1Char('{')) {
            ++m_pos;
            BoxPtr inner = parseRow();
            if (peek() == QLatin1Char('}'))
                ++m_pos;
            return inner;
        }
        ++m_pos;
        // A plain blank is a thin space of 0.2·size.
        if (c == QLatin1Char(' '))
            return std::make_unique<SpaceBox>(m_size * 0.2);
        return glyph(c);
    }

    BoxPtr glyph(QChar c)
    {
        QChar shown = c;
        // The hyphen is drawn as a minus sign and then spaced as a binary sign.
        if (c == QLatin1Char('-'))
            shown = QChar(0x2212);
        const QString relations = QStringLiteral("=<>\u2264\u2265\u2248");
        const QString binaries = QStringLiteral("+\u2212\u00d7");
        // Relations get 0.2·size on each side, binary signs 0.16·size and the middle dot
        // 0.06·size; every other glyph gets no side space.
        if (relations.contains(shown))
            return std::make_unique<GlyphBox>(
                QString(shown), mathFont(m_size, false), m_size * 0.2, m_size * 0.2, 0);
        if (binaries.contains(shown))
            return std::make_unique<GlyphBox>(
                QString(shown), mathFont(m_size, false), m_size * 0.16, m_size * 0.16, 0);
        if (shown == QChar(0x00b7))
            return std::make_unique<GlyphBox>(
                QString(shown), mathFont(m_size, false), m_size * 0.06, m_size * 0.06, 0);
        // Lowercase Greek (alpha to omega) and Latin letters are italic variables with a small
        // italic correction; everything else, digits included, is upright.
        const bool greekLower = shown.unicode() >= 0x03b1 && shown.unicode() <= 0x03c9;
        const bool latin = (shown >= QLatin1Char('a') && shown <= QLatin1Char('z'))
            || (shown >= QLatin1Char('A') && shown <= QLatin1Char('Z'));
        if (latin || greekLower)
            return std::make_unique<GlyphBox>(QString(shown), mathFont(m_size, true), 0, 0, m_size * 0.06);
        return std::make_unique<GlyphBox>(QString(shown), mathFont(m_size, false), 0, 0, 0);
    }

    QString m_src;
    int m_pos = 0;
    qreal m_size;
};

} // namespace

BoxPtr layout(const QString& source, qreal size)
{
    // The whole source is read as one row. Parsing stops at the first '}', '&', "\\" or "\right"
    // at the top level, and whatever follows it is not laid out.
    return FormulaParser(source, size).parse();
}

qreal draw(QPainter& p, const QString& source, qreal size, qreal x, qreal y)
{
    // The formula is laid out again on every call; nothing is cached.
    BoxPtr box = layout(source, size);
    box->draw(p, x, y);
    return box->width;
}

qreal drawTop(QPainter& p, const QString& source, qreal size, qreal x, qreal y, qreal* width)
{
    BoxPtr box = layout(source, size);
    // The baseline lies ascent below the given top, and the bottom lies a further descent below
    // it.
    box->draw(p, x, y + box->ascent);
    if (width)
        *width = box->width;
    return y + box->ascent + box->descent;
}

void text(QPainter& p, const QString& words, const QFont& font, qreal x, qreal y, Qt::Alignment align)
{
    p.setFont(font);
    const QFontMetricsF fm(font);
    // The width is measured only to shift x for alignment. Centring is checked before right
    // alignment, so a value holding both is centred.
    const qreal w = fm.horizontalAdvance(words);
    if (align & Qt::AlignHCenter)
        x -= w / 2;
    else if (align & Qt::AlignRight)
        x -= w;
    p.drawText(QPointF(x, y), words);
}

namespace {

// One word of running text: its text and formula pieces side by side.
BoxPtr word(const QString& source, const QFont& font, qreal mathSize)
{
    // Splitting on '$' puts the formula pieces at odd indices: "a$x$b" gives "a", "x", "b". Empty
    // pieces are skipped, so "$x$" gives only the formula.
    auto row = std::make_unique<RowBox>();
    const QStringList pieces = source.split(QLatin1Char('$'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (pieces[i].isEmpty())
            continue;
        if (i % 2)
            row->add(layout(pieces[i], mathSize));
        else
            row->add(std::make_unique<GlyphBox>(pieces[i], font, 0, 0, 0));
    }
    return row;
}

// Splits running text at the blanks that lie outside formulas.
QStringList words(const QString& source)
{
    QStringList out;
    QString current;
    bool inFormula = false;
    // Blanks inside $…$ stay in the word. The dollar signs themselves are kept, for word() to
    // split on. Runs of blanks outside formulas yield no empty words.
    for (const QChar c : source) {
        if (c == QLatin1Char('$'))
            inFormula = !inFormula;
        if (c == QLatin1Char(' ') && !inFormula) {
            if (!current.isEmpty())
                out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        out.push_back(current);
    return out;
}

} // namespace

qreal paragraph(QPainter* p, const QString& source, const QFont& font, qreal mathSize, qreal x, qreal y,
    qreal width, qreal hanging)
{
    const QFontMetricsF fm(font);
    // Words are always joined by one space of the font, whatever blanks stood between them in the
    // source.
    const qreal space = fm.horizontalAdvance(QLatin1Char(' '));
    std::vector<BoxPtr> boxes;
    for (const QString& w : words(source))
        boxes.push_back(word(w, font, mathSize));

    qreal bottom = y;
    size_t first = 0;
    bool firstLine = true;
    while (first < boxes.size()) {
        const qreal left = firstLine ? x : x + hanging;
        const qreal room = firstLine ? width : width - hanging;
        // As many words as fit; at least one.
        size_t last = first;
        // The first word of a line is always placed, even when it is wider than the room, so the
        // loop always advances.
        qreal used = boxes[first]->width;
        while (last + 1 < boxes.size() && used + space + boxes[last + 1]->width <= room) {
            ++last;
            used += space + boxes[last]->width;
        }
        // Every line is at least as tall as the font itself, so lines of plain text are evenly
        // spaced and a tall formula only enlarges its own line.
        qreal ascent = fm.ascent(), descent = fm.descent();
        for (size_t i = first; i <= last; ++i) {
            ascent = qMax(ascent, boxes[i]->ascent);
            descent = qMax(descent, boxes[i]->descent);
        }
        const qreal baseline = bottom + ascent;
        // With no painter the same line breaking runs and only the height is measured.
        if (p) {
            qreal at = left;
            for (size_t i = first; i <= last; ++i) {
                boxes[i]->draw(*p, at, baseline);
                at += boxes[i]->width + space;
            }
        }
        // Lines stack with no extra leading: the next line's top is this line's bottom.
        bottom = baseline + descent;
        first = last + 1;
        firstLine = false;
    }
    return bottom;
}

} // namespace formula
