#include "ui/touch/KeyboardPredictor.h"

#include "platform/rtl/RtlErrors.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEpsilon = 0.000001;

// The text of a JSON count: a number as its integral text, a string as is.
int ContagemPositiva(const QJsonValue &v)
{
    QString texto;
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d != std::floor(d))
            return 0;
        texto = QString::number(qint64(d));
    } else if (v.isString()) {
        texto = v.toString().trimmed();
    }
    bool ok = false;
    const int n = texto.toInt(&ok);
    return ok && n > 0 ? n : 0;
}

void EscreverTexto(QString &out, const QString &s)
{
    out += u'"';
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '/': out += QLatin1String("\\/"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 32 || c.unicode() > 127)
                out += QLatin1String("\\u") + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper();
            else
                out += c;
        }
    }
    out += u'"';
}

} // namespace

TKeyboardPredictor::TTrieNode *TKeyboardPredictor::TTrieNode::Child(QChar c, bool pCriar)
{
    for (TTrieChild &f : FChildren)
        if (f.Key == c)
            return f.Node.get();
    if (!pCriar)
        return nullptr;
    FChildren.push_back({c, std::make_unique<TTrieNode>()});
    return FChildren.back().Node.get();
}

TKeyboardPredictor::TKeyboardPredictor() : FRoot(std::make_unique<TTrieNode>()) {}

TKeyboardPredictor::~TKeyboardPredictor()
{
    try {
        SaveUserDictionary();
    } catch (...) {
    }
}

QString TKeyboardPredictor::Normalize(const QString &pWord)
{
    qsizetype inicio = 0, fim = pWord.size();
    while (inicio < fim && pWord.at(inicio).unicode() <= ' ')
        ++inicio;
    while (fim > inicio && pWord.at(fim - 1).unicode() <= ' ')
        --fim;
    QString r = pWord.mid(inicio, fim - inicio);
    for (QChar &c : r)
        c = c.toLower();
    return r;
}

void TKeyboardPredictor::Clear()
{
    FRoot = std::make_unique<TTrieNode>();
    FEntries.clear();
    FWordIndex.clear();
    FLoaded = false;
}

void TKeyboardPredictor::LoadFromFiles(const QString &AIcfFileName, const QString &AUserDictionaryFileName)
{
    Clear();
    FUserDictionaryPath = AUserDictionaryFileName;
    LoadWordList(AIcfFileName);
    LoadUserDictionary(AUserDictionaryFileName);
    FLoaded = !FEntries.empty();
}

void TKeyboardPredictor::LoadWordList(const QString &pFileName)
{
    QFile f(pFileName);
    if (pFileName.isEmpty() || !f.open(QIODevice::ReadOnly))
        return;
    while (!f.atEnd()) {
        const QString linha = QString::fromUtf8(f.readLine()).trimmed();
        const qsizetype virgula = linha.indexOf(u',');
        if (virgula <= 0)
            continue;
        const QString palavra = Normalize(linha.left(virgula));
        bool ok = false;
        const double numero = linha.mid(virgula + 1).trimmed().toDouble(&ok);
        if (palavra.isEmpty() || !ok || numero <= 0)
            continue;
        bool nova = false;
        const int e = EntryOf(palavra, nova);
        FEntries[size_t(e)].StaticScore = std::max(FEntries[size_t(e)].StaticScore, 100.0 / numero);
        Insert(e);
    }
}

void TKeyboardPredictor::LoadUserDictionary(const QString &pFileName)
{
    QFile f(pFileName);
    if (pFileName.isEmpty() || !f.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isArray())
        return;
    for (const QJsonValue &v : doc.array()) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        if (!o.contains(QLatin1String("word")) || !o.contains(QLatin1String("count")))
            continue;
        const QString palavra = Normalize(o.value(QLatin1String("word")).toString());
        const int contagem = ContagemPositiva(o.value(QLatin1String("count")));
        if (palavra.isEmpty() || contagem <= 0)
            continue;
        bool nova = false;
        const int e = EntryOf(palavra, nova);
        TPredictionEntry &entrada = FEntries[size_t(e)];
        entrada.UserCount = nova ? contagem : std::max(entrada.UserCount, contagem);
        entrada.Learned = true;
        Insert(e);
    }
}

int TKeyboardPredictor::EntryOf(const QString &pWord, bool &pNova)
{
    const auto it = FWordIndex.constFind(pWord);
    pNova = it == FWordIndex.constEnd();
    if (!pNova)
        return it.value();
    FEntries.push_back({pWord, 0, 0, false});
    const int e = int(FEntries.size()) - 1;
    FWordIndex.insert(pWord, e);
    return e;
}

void TKeyboardPredictor::LearnWord(const QString &AWord)
{
    const QString palavra = Normalize(AWord);
    if (palavra.isEmpty())
        return;
    bool nova = false;
    const int e = EntryOf(palavra, nova);
    ++FEntries[size_t(e)].UserCount;
    FEntries[size_t(e)].Learned = true;
    Insert(e);
}

bool TKeyboardPredictor::RanksBefore(int a, int b) const
{
    if (a < 0)
        return false;
    if (b < 0)
        return true;
    const TPredictionEntry &x = FEntries[size_t(a)];
    const TPredictionEntry &y = FEntries[size_t(b)];
    const double sx = x.UserCount + x.StaticScore, sy = y.UserCount + y.StaticScore;
    if (std::abs(sx - sy) > kEpsilon)
        return sx > sy;
    if (x.UserCount != y.UserCount)
        return x.UserCount > y.UserCount;
    return x.Word.compare(y.Word, Qt::CaseInsensitive) < 0;
}

void TKeyboardPredictor::UpdateTop(TTrieNode &n, int pEntry) const
{
    const auto fim = n.FTop.begin() + n.FTopCount;
    if (std::find(n.FTop.begin(), fim, pEntry) == fim) {
        if (n.FTopCount < TopSize)
            n.FTop[size_t(n.FTopCount++)] = pEntry;
        else if (RanksBefore(pEntry, n.FTop[TopSize - 1]))
            n.FTop[TopSize - 1] = pEntry;
        else
            return;
    }
    // A known entry's score only grows, so its place may move up.
    for (int i = 0; i < n.FTopCount; ++i)
        for (int j = i + 1; j < n.FTopCount; ++j)
            if (RanksBefore(n.FTop[size_t(j)], n.FTop[size_t(i)]))
                std::swap(n.FTop[size_t(i)], n.FTop[size_t(j)]);
}

void TKeyboardPredictor::Insert(int pEntry)
{
    TTrieNode *no = FRoot.get();
    UpdateTop(*no, pEntry);
    for (const QChar c : FEntries[size_t(pEntry)].Word) {
        no = no->Child(c, true);
        UpdateTop(*no, pEntry);
    }
    no->FWordIndex = pEntry;
}

TPredictionSuggestions TKeyboardPredictor::Suggest(const QString &APrefix, int ALimit) const
{
    TPredictionSuggestions r;
    const QString prefixo = Normalize(APrefix);
    if (prefixo.isEmpty() || ALimit <= 0)
        return r;
    TTrieNode *no = FRoot.get();
    for (const QChar c : prefixo) {
        no = no->Child(c, false);
        if (!no)
            return r;
    }
    for (int i = 0; i < std::min(ALimit, no->FTopCount); ++i) {
        const TPredictionEntry &e = FEntries[size_t(no->FTop[size_t(i)])];
        r.push_back({e.Word, e.UserCount + e.StaticScore, e.UserCount});
    }
    return r;
}

QString TKeyboardPredictor::UserDictionaryJson() const
{
    QString out = QStringLiteral("[");
    bool primeiro = true;
    for (const TPredictionEntry &e : FEntries) {
        if (!e.Learned || e.UserCount <= 0)
            continue;
        if (!primeiro)
            out += u',';
        primeiro = false;
        out += QLatin1String("{\"word\":");
        EscreverTexto(out, e.Word);
        out += QLatin1String(",\"count\":") + QString::number(e.UserCount) + u'}';
    }
    return out + u']';
}

void TKeyboardPredictor::SaveUserDictionary() const
{
    if (FUserDictionaryPath.isEmpty())
        return;
    QSaveFile f(FUserDictionaryPath);
    if (!f.open(QIODevice::WriteOnly))
        throw nx::rtl::EInOutError(QStringLiteral("Não foi possível gravar ") + FUserDictionaryPath);
    f.write("\xEF\xBB\xBF");
    f.write(UserDictionaryJson().toLatin1());
    if (!f.commit())
        throw nx::rtl::EInOutError(QStringLiteral("Não foi possível gravar ") + FUserDictionaryPath);
}
