#include "platform/db/FilterExpression.h"

#include "platform/db/DataSet.h"
#include "platform/db/ValueText.h"
#include "platform/rtl/Win1252.h"

#include <QRegularExpression>
#include <cmath>

namespace nx::db {

namespace {

struct Val {
    enum Kind : quint8 { Null, Int, Dec, Real, Str, Bool, Stamp };
    Kind kind = Null;
    int scale = 0;
    qint64 i = 0; // Int, Dec (scaled), Bool, Stamp
    double d = 0;
    QString s;

    static Val boolean(bool b) { Val v; v.kind = Bool; v.i = b; return v; }
    bool isNumber() const { return kind == Int || kind == Dec || kind == Real; }
    double toDouble() const
    {
        if (kind == Real)
            return d;
        if (kind == Stamp)
            return text::stampToDays(i);
        return double(i) / std::pow(10.0, scale);
    }
};

// Parses a number as written in a filter ("1.5") or typed ("1,5").
bool parseNumber(const QString &text, Val &out)
{
    QString t = text.trimmed();
    if (!t.contains(u'.'))
        t.replace(u',', u'.');
    if (t.isEmpty())
        return false;
    bool ok = false;
    const qint64 i = t.toLongLong(&ok);
    if (ok) {
        out.kind = Val::Int;
        out.i = i;
        return true;
    }
    const int point = t.indexOf(u'.');
    if (point >= 0 && !t.contains(u'e', Qt::CaseInsensitive)) {
        const int places = int(t.size()) - point - 1;
        qint64 scaled = 0;
        if (places <= 18 && text::tryStrToScaled(t, places, scaled, true)) {
            out.kind = Val::Dec;
            out.i = scaled;
            out.scale = places;
            return true;
        }
    }
    const double d = t.toDouble(&ok);
    if (!ok)
        return false;
    out.kind = Val::Real;
    out.d = d;
    return true;
}

bool textToBool(const QString &s, bool &out)
{
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return out = true, true;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return out = false, true;
    return false;
}

// Three-way comparison; false when the two cannot be compared (null).
bool compareVals(const Val &a, const Val &b, bool ci, int &result)
{
    if (a.kind == Val::Null || b.kind == Val::Null)
        return false;
    auto sign = [](auto x, auto y) { return x < y ? -1 : (x > y ? 1 : 0); };
    if (a.kind == Val::Str && b.kind == Val::Str) {
        const int c = a.s.compare(b.s, ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
        result = sign(c, 0);
        return true;
    }
    if (a.kind == Val::Str || b.kind == Val::Str) {
        const bool strFirst = a.kind == Val::Str;
        const Val &str = strFirst ? a : b;
        const Val &other = strFirst ? b : a;
        Val converted;
        bool ok = false;
        if (other.kind == Val::Bool) {
            bool bv = false;
            ok = textToBool(str.s, bv);
            converted = Val::boolean(bv);
        } else if (other.kind == Val::Stamp) {
            ok = text::tryStrToDateTime(str.s, converted.i);
            if (!ok) { // dates written for code: yyyy-mm-dd
                const QDate iso = QDate::fromString(str.s.trimmed(), Qt::ISODate);
                ok = iso.isValid();
                converted.i = text::stampOf(iso);
            }
            converted.kind = Val::Stamp;
        } else {
            ok = parseNumber(str.s, converted);
        }
        if (!ok)
            return false;
        return strFirst ? compareVals(converted, other, ci, result) : compareVals(other, converted, ci, result);
    }
    if (a.kind == Val::Bool || b.kind == Val::Bool || a.kind == Val::Stamp || b.kind == Val::Stamp) {
        if (a.kind == b.kind) {
            result = sign(a.i, b.i);
            return true;
        }
        if (a.kind == Val::Bool || b.kind == Val::Bool) {
            const Val &num = a.kind == Val::Bool ? b : a;
            if (!num.isNumber())
                return false;
            const double x = a.kind == Val::Bool ? double(a.i) : a.toDouble();
            const double y = b.kind == Val::Bool ? double(b.i) : b.toDouble();
            result = sign(x, y);
            return true;
        }
        result = sign(a.toDouble(), b.toDouble());
        return true;
    }
    if (a.kind != Val::Real && b.kind != Val::Real) {
        // exact: align the scales
        const int scale = std::max(a.scale, b.scale);
        __extension__ __int128 x = a.i, y = b.i;
        for (int k = a.scale; k < scale; ++k)
            x *= 10;
        for (int k = b.scale; k < scale; ++k)
            y *= 10;
        result = sign(x, y);
        return true;
    }
    result = sign(a.toDouble(), b.toDouble());
    return true;
}

QString likeToRegex(const QString &pattern)
{
    QString rx = QStringLiteral("\\A");
    for (QChar c : pattern) {
        if (c == u'%')
            rx += QStringLiteral(".*");
        else if (c == u'_')
            rx += u'.';
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return rx + QStringLiteral("\\z");
}

} // namespace

struct FilterExpression::Node {
    virtual ~Node() = default;
    virtual Val eval(const std::vector<Cell> &cells) const = 0;
};

namespace {

using NodePtr = std::unique_ptr<FilterExpression::Node>;

struct ConstNode : FilterExpression::Node {
    Val v;
    explicit ConstNode(Val value) : v(std::move(value)) {}
    Val eval(const std::vector<Cell> &) const override { return v; }
};

struct FieldNode : FilterExpression::Node {
    int cell;
    FieldType type;
    int scale;
    FieldNode(int c, FieldType t, int s) : cell(c), type(t), scale(s) {}
    Val eval(const std::vector<Cell> &cells) const override
    {
        const Cell &c = cells[cell];
        Val v;
        if (isNull(c))
            return v;
        switch (c.index()) {
        case 1:
            v.i = std::get<qint64>(c);
            v.kind = type == ftBoolean ? Val::Bool
                   : isDateTimeType(type) ? Val::Stamp
                   : (type == ftCurrency || type == ftBCD) ? Val::Dec
                                                            : Val::Int;
            v.scale = v.kind == Val::Dec ? scale : 0;
            break;
        case 2:
            v.kind = Val::Real;
            v.d = std::get<double>(c);
            break;
        case 3:
            v.kind = Val::Str;
            v.s = std::get<QString>(c);
            break;
        default:
            v.kind = Val::Str;
            v.s = nx::rtl::Win1252::decode(std::get<QByteArray>(c));
            break;
        }
        return v;
    }
};

struct NotNode : FilterExpression::Node {
    NodePtr a;
    explicit NotNode(NodePtr n) : a(std::move(n)) {}
    Val eval(const std::vector<Cell> &cells) const override
    {
        const Val v = a->eval(cells);
        if (v.kind != Val::Bool)
            return Val();
        return Val::boolean(!v.i);
    }
};

struct LogicNode : FilterExpression::Node {
    bool isAnd;
    NodePtr a, b;
    LogicNode(bool and_, NodePtr l, NodePtr r) : isAnd(and_), a(std::move(l)), b(std::move(r)) {}
    Val eval(const std::vector<Cell> &cells) const override
    {
        const Val l = a->eval(cells);
        const bool lKnown = l.kind == Val::Bool;
        if (lKnown && bool(l.i) != isAnd)
            return l; // false and ..., true or ...
        const Val r = b->eval(cells);
        const bool rKnown = r.kind == Val::Bool;
        if (rKnown && bool(r.i) != isAnd)
            return r;
        if (!lKnown || !rKnown)
            return Val();
        return Val::boolean(isAnd);
    }
};

enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

struct CompareNode : FilterExpression::Node {
    Op op;
    NodePtr a, b;
    bool ci;
    CompareNode(Op o, NodePtr l, NodePtr r, bool caseInsensitive) : op(o), a(std::move(l)), b(std::move(r)), ci(caseInsensitive) {}
    Val eval(const std::vector<Cell> &cells) const override
    {
        int c = 0;
        if (!compareVals(a->eval(cells), b->eval(cells), ci, c))
            return Val();
        switch (op) {
        case Op::Eq: return Val::boolean(c == 0);
        case Op::Ne: return Val::boolean(c != 0);
        case Op::Lt: return Val::boolean(c < 0);
        case Op::Le: return Val::boolean(c <= 0);
        case Op::Gt: return Val::boolean(c > 0);
        case Op::Ge: return Val::boolean(c >= 0);
        }
        return Val();
    }
};

// An integer field against an integer literal, the usual form of status
// filters: the same answers as CompareNode without building values per row.
struct IntCompareNode : FilterExpression::Node {
    Op op;
    int cell;
    qint64 k;
    bool fieldFirst;
    IntCompareNode(Op o, int c, qint64 value, bool first) : op(o), cell(c), k(value), fieldFirst(first) {}
    // True only when the field has a value that satisfies the comparison.
    bool holds(const std::vector<Cell> &cells) const
    {
        const qint64 *v = std::get_if<qint64>(&cells[cell]);
        if (!v)
            return false;
        const int c = (*v < k ? -1 : (*v > k ? 1 : 0)) * (fieldFirst ? 1 : -1);
        switch (op) {
        case Op::Eq: return c == 0;
        case Op::Ne: return c != 0;
        case Op::Lt: return c < 0;
        case Op::Le: return c <= 0;
        case Op::Gt: return c > 0;
        case Op::Ge: return c >= 0;
        }
        return false;
    }
    Val eval(const std::vector<Cell> &cells) const override
    {
        if (!std::holds_alternative<qint64>(cells[cell]))
            return Val();
        return Val::boolean(holds(cells));
    }
};

NodePtr makeCompare(Op op, NodePtr left, NodePtr right, bool ci)
{
    const auto intField = [](const NodePtr &n) {
        const auto *f = dynamic_cast<const FieldNode *>(n.get());
        return f && (f->type == ftInteger || f->type == ftLargeint) ? f : nullptr;
    };
    const auto intConst = [](const NodePtr &n) {
        const auto *k = dynamic_cast<const ConstNode *>(n.get());
        return k && k->v.kind == Val::Int ? k : nullptr;
    };
    if (const FieldNode *f = intField(left); f && intConst(right))
        return std::make_unique<IntCompareNode>(op, f->cell, intConst(right)->v.i, true);
    if (const FieldNode *f = intField(right); f && intConst(left))
        return std::make_unique<IntCompareNode>(op, f->cell, intConst(left)->v.i, false);
    return std::make_unique<CompareNode>(op, std::move(left), std::move(right), ci);
}

struct IsNullNode : FilterExpression::Node {
    NodePtr a;
    bool negate;
    IsNullNode(NodePtr n, bool neg) : a(std::move(n)), negate(neg) {}
    Val eval(const std::vector<Cell> &cells) const override
    {
        return Val::boolean((a->eval(cells).kind == Val::Null) != negate);
    }
};

struct LikeNode : FilterExpression::Node {
    NodePtr a, pattern;
    bool negate, ci;
    QRegularExpression fixed; // when the pattern is a literal
    LikeNode(NodePtr l, NodePtr p, bool neg, bool caseInsensitive)
        : a(std::move(l)), pattern(std::move(p)), negate(neg), ci(caseInsensitive)
    {
        if (auto *k = dynamic_cast<ConstNode *>(pattern.get()); k && k->v.kind == Val::Str)
            fixed = compile(k->v.s);
    }
    QRegularExpression compile(const QString &p) const
    {
        return QRegularExpression(likeToRegex(p), ci ? QRegularExpression::CaseInsensitiveOption
                                                     : QRegularExpression::NoPatternOption);
    }
    static QString asText(const Val &v)
    {
        if (v.kind == Val::Str)
            return v.s;
        if (v.kind == Val::Int)
            return QString::number(v.i);
        if (v.kind == Val::Dec)
            return text::scaledToStr(v.i, v.scale);
        if (v.kind == Val::Real)
            return text::floatToStr(v.d);
        return QString();
    }
    Val eval(const std::vector<Cell> &cells) const override
    {
        const Val v = a->eval(cells);
        if (v.kind == Val::Null)
            return Val();
        bool match;
        if (fixed.isValid() && !fixed.pattern().isEmpty()) {
            match = fixed.match(asText(v)).hasMatch();
        } else {
            const Val p = pattern->eval(cells);
            if (p.kind == Val::Null)
                return Val();
            match = compile(asText(p)).match(asText(v)).hasMatch();
        }
        return Val::boolean(match != negate);
    }
};

struct InNode : FilterExpression::Node {
    NodePtr a;
    std::vector<NodePtr> items;
    bool negate, ci;
    Val eval(const std::vector<Cell> &cells) const override
    {
        const Val v = a->eval(cells);
        if (v.kind == Val::Null)
            return Val();
        bool unknown = false;
        for (const auto &item : items) {
            int c = 0;
            if (!compareVals(v, item->eval(cells), ci, c))
                unknown = true;
            else if (c == 0)
                return Val::boolean(!negate);
        }
        return unknown ? Val() : Val::boolean(negate);
    }
};

enum class Fn { Upper, Lower, Trim };

struct FuncNode : FilterExpression::Node {
    Fn fn;
    NodePtr a;
    FuncNode(Fn f, NodePtr n) : fn(f), a(std::move(n)) {}
    Val eval(const std::vector<Cell> &cells) const override
    {
        Val v = a->eval(cells);
        if (v.kind != Val::Str)
            return v;
        v.s = fn == Fn::Upper ? v.s.toUpper() : fn == Fn::Lower ? v.s.toLower() : v.s.trimmed();
        return v;
    }
};

// ---- tokens and parser

struct Token {
    enum Kind { End, Ident, Number, String, Op, LParen, RParen, Comma } kind = End;
    QString text;
};

class Parser {
public:
    Parser(const QString &text, const DataSet &ds, bool ci) : m_text(text), m_ds(ds), m_ci(ci) { advance(); }

    NodePtr parse()
    {
        NodePtr n = parseOr();
        if (m_tok.kind != Token::End)
            fail(QStringLiteral("'%1' inesperado").arg(m_tok.text));
        return n;
    }

private:
    [[noreturn]] void fail(const QString &detail) const
    {
        throw EDatabaseError(QString::fromUtf8(msg::FilterError).arg(m_text, detail));
    }

    void advance()
    {
        const QString &s = m_text;
        while (m_at < s.size() && s[m_at].isSpace())
            ++m_at;
        m_tok = Token();
        if (m_at >= s.size())
            return;
        const QChar c = s[m_at];
        const int start = m_at;
        if (c == u'\'') {
            QString value;
            ++m_at;
            for (;;) {
                if (m_at >= s.size())
                    fail(QStringLiteral("texto sem aspa de fechamento"));
                if (s[m_at] == u'\'') {
                    if (m_at + 1 < s.size() && s[m_at + 1] == u'\'') {
                        value += u'\'';
                        m_at += 2;
                        continue;
                    }
                    ++m_at;
                    break;
                }
                value += s[m_at++];
            }
            m_tok = {Token::String, value};
        } else if (c == u'[' || c == u'"') {
            const QChar close = c == u'[' ? u']' : u'"';
            const int end = s.indexOf(close, m_at + 1);
            if (end < 0)
                fail(QStringLiteral("nome de campo sem fechamento"));
            m_tok = {Token::Ident, s.mid(m_at + 1, end - m_at - 1)};
            m_tok.text.prepend(u'\x01'); // marks a quoted name: never a keyword
            m_at = end + 1;
        } else if (c.isDigit() || (c == u'.' && m_at + 1 < s.size() && s[m_at + 1].isDigit())) {
            while (m_at < s.size() && (s[m_at].isDigit() || s[m_at] == u'.'))
                ++m_at;
            if (m_at < s.size() && (s[m_at] == u'e' || s[m_at] == u'E')) {
                ++m_at;
                if (m_at < s.size() && (s[m_at] == u'+' || s[m_at] == u'-'))
                    ++m_at;
                while (m_at < s.size() && s[m_at].isDigit())
                    ++m_at;
            }
            m_tok = {Token::Number, s.mid(start, m_at - start)};
        } else if (c.isLetter() || c == u'_') {
            while (m_at < s.size() && (s[m_at].isLetterOrNumber() || s[m_at] == u'_' || s[m_at] == u'$' || s[m_at] == u'.'))
                ++m_at;
            m_tok = {Token::Ident, s.mid(start, m_at - start)};
        } else if (c == u'(') {
            ++m_at, m_tok = {Token::LParen, QStringLiteral("(")};
        } else if (c == u')') {
            ++m_at, m_tok = {Token::RParen, QStringLiteral(")")};
        } else if (c == u',') {
            ++m_at, m_tok = {Token::Comma, QStringLiteral(",")};
        } else if (QStringLiteral("=<>!-").contains(c)) {
            ++m_at;
            if (m_at < s.size() && (s[m_at] == u'=' || (c == u'<' && s[m_at] == u'>')))
                ++m_at;
            m_tok = {Token::Op, s.mid(start, m_at - start)};
        } else {
            fail(QStringLiteral("caractere '%1' inesperado").arg(c));
        }
    }

    bool isKeyword(const char *kw) const
    {
        return m_tok.kind == Token::Ident && m_tok.text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0;
    }
    bool accept(const char *kw)
    {
        if (!isKeyword(kw))
            return false;
        advance();
        return true;
    }
    void expect(Token::Kind kind, const char *what)
    {
        if (m_tok.kind != kind)
            fail(QStringLiteral("esperado %1").arg(QLatin1String(what)));
        advance();
    }

    NodePtr parseOr()
    {
        NodePtr n = parseAnd();
        while (accept("or"))
            n = std::make_unique<LogicNode>(false, std::move(n), parseAnd());
        return n;
    }
    NodePtr parseAnd()
    {
        NodePtr n = parseNot();
        while (accept("and"))
            n = std::make_unique<LogicNode>(true, std::move(n), parseNot());
        return n;
    }
    NodePtr parseNot()
    {
        if (accept("not"))
            return std::make_unique<NotNode>(parseNot());
        return parseComparison();
    }
    NodePtr parseComparison()
    {
        NodePtr left = parsePrimary();
        if (m_tok.kind == Token::Op) {
            static const std::pair<const char *, Op> ops[] = {{"=", Op::Eq}, {"==", Op::Eq}, {"<>", Op::Ne}, {"!=", Op::Ne},
                                                             {"<", Op::Lt}, {"<=", Op::Le}, {">", Op::Gt}, {">=", Op::Ge}};
            for (const auto &[text, op] : ops) {
                if (m_tok.text == QLatin1String(text)) {
                    advance();
                    return makeCompare(op, std::move(left), parsePrimary(), m_ci);
                }
            }
            fail(QStringLiteral("operador '%1' inválido").arg(m_tok.text));
        }
        if (accept("is")) {
            const bool negate = accept("not");
            if (!accept("null"))
                fail(QStringLiteral("esperado NULL"));
            return std::make_unique<IsNullNode>(std::move(left), negate);
        }
        const bool negate = accept("not");
        if (accept("like"))
            return std::make_unique<LikeNode>(std::move(left), parsePrimary(), negate, m_ci);
        if (accept("in")) {
            auto in = std::make_unique<InNode>();
            in->a = std::move(left);
            in->negate = negate;
            in->ci = m_ci;
            expect(Token::LParen, "(");
            do
                in->items.push_back(parsePrimary());
            while (m_tok.kind == Token::Comma && (advance(), true));
            expect(Token::RParen, ")");
            return in;
        }
        if (negate)
            fail(QStringLiteral("esperado LIKE ou IN após NOT"));
        return left;
    }
    NodePtr parsePrimary()
    {
        const Token t = m_tok;
        switch (t.kind) {
        case Token::LParen: {
            advance();
            NodePtr n = parseOr();
            expect(Token::RParen, ")");
            return n;
        }
        case Token::String: {
            advance();
            Val v;
            v.kind = Val::Str;
            v.s = t.text;
            return std::make_unique<ConstNode>(v);
        }
        case Token::Number:
            advance();
            return number(t.text);
        case Token::Op:
            if (t.text == QLatin1String("-")) {
                advance();
                if (m_tok.kind != Token::Number)
                    fail(QStringLiteral("esperado número após '-'"));
                const QString digits = m_tok.text;
                advance();
                return number(u'-' + digits);
            }
            break;
        case Token::Ident: {
            if (t.text.startsWith(u'\x01')) {
                advance();
                return field(t.text.mid(1));
            }
            if (accept("null"))
                return std::make_unique<ConstNode>(Val());
            if (accept("true"))
                return std::make_unique<ConstNode>(Val::boolean(true));
            if (accept("false"))
                return std::make_unique<ConstNode>(Val::boolean(false));
            advance();
            if (m_tok.kind == Token::LParen) {
                Fn fn;
                if (t.text.compare(QLatin1String("upper"), Qt::CaseInsensitive) == 0)
                    fn = Fn::Upper;
                else if (t.text.compare(QLatin1String("lower"), Qt::CaseInsensitive) == 0)
                    fn = Fn::Lower;
                else if (t.text.compare(QLatin1String("trim"), Qt::CaseInsensitive) == 0)
                    fn = Fn::Trim;
                else
                    fail(QStringLiteral("função '%1' desconhecida").arg(t.text));
                advance();
                NodePtr arg = parseOr();
                expect(Token::RParen, ")");
                return std::make_unique<FuncNode>(fn, std::move(arg));
            }
            return field(t.text);
        }
        default:
            break;
        }
        fail(t.kind == Token::End ? QStringLiteral("fim inesperado") : QStringLiteral("'%1' inesperado").arg(t.text));
    }

    NodePtr number(const QString &text)
    {
        Val v;
        if (!parseNumber(text, v))
            fail(QStringLiteral("número '%1' inválido").arg(text));
        return std::make_unique<ConstNode>(v);
    }

    NodePtr field(const QString &name)
    {
        const Field *f = m_ds.FindField(name);
        if (!f)
            fail(QString::fromUtf8(msg::FieldNotFound).arg(name));
        return std::make_unique<FieldNode>(f->Index(), f->DataType(), f->Scale());
    }

    QString m_text;
    const DataSet &m_ds;
    bool m_ci;
    int m_at = 0;
    Token m_tok;
};

} // namespace

FilterExpression::FilterExpression(const QString &text, const DataSet &dataSet, FilterOptions options)
{
    m_root = Parser(text, dataSet, options.testFlag(foCaseInsensitive)).parse();
    m_intCompare = dynamic_cast<const IntCompareNode *>(m_root.get());
}

FilterExpression::~FilterExpression() = default;

bool FilterExpression::matches(const std::vector<Cell> &cells) const
{
    if (m_intCompare)
        return static_cast<const IntCompareNode *>(m_intCompare)->holds(cells);
    const Val v = m_root->eval(cells);
    return v.kind == Val::Bool && v.i != 0;
}

} // namespace nx::db
