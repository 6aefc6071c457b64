#include "ui/touch/TecladoTouch.h"

#include "platform/settings/Paths.h"
#include "ui/touch/PF_InterfaceFMX.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<TKeyboardPredictor> g_predictor;
int g_quadros = 0;

const QString kIconFont = QStringLiteral("Font Awesome 7 Pro");

QString Glifo(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// The word list: beside the program, two folders up (a build tree), the
// current folder, then the copy built into the program.
QString ArquivoListaPalavras()
{
    const QString programa = nx::Paths::ProgramFolder();
    for (const QString &c : {QDir(programa).filePath(QStringLiteral("icf.txt")),
                             QDir::cleanPath(QDir(programa).filePath(QStringLiteral("../../icf.txt"))),
                             QDir::current().filePath(QStringLiteral("icf.txt"))})
        if (QFile::exists(c))
            return c;
    return QStringLiteral(":/resources/touch/icf.txt");
}

void EntrarPredicao()
{
    if (g_quadros++ > 0)
        return;
    g_predictor = std::make_unique<TKeyboardPredictor>();
    g_predictor->LoadFromFiles(ArquivoListaPalavras(),
                               nx::Paths::Join(nx::Paths::BaseFolder(), QStringLiteral("user_dictionary.json")));
}

void SalvarDicionario()
{
    try {
        if (g_predictor)
            g_predictor->SaveUserDictionary();
    } catch (const std::exception &) {
        // A dictionary that cannot be written is tried again at the next save.
    }
}

bool EhSenha(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->echoMode() != QLineEdit::Normal;
    const QVariant v = w->property("Password");
    return v.isValid() && v.toBool();
}

struct TEstiloTecla {
    TAlphaColor fundo, rotulo;
    QString fonte;
    int tamanho;
};

} // namespace

TKeyboardPredictor *TFrm_TecladoTouch::Predictor()
{
    return g_predictor.get();
}

TFrm_TecladoTouch::TFrm_TecladoTouch(QWidget *AOwner)
    : TFMXFrame(AOwner), FSaveTimer(new QTimer(this)), FSecurityTimer(new QTimer(this)),
      FBackspaceRepeatTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("Frm_TecladoTouch"));
    resize(400, 400);
    EntrarPredicao();
    FSaveTimer->setInterval(300000);
    connect(FSaveTimer, &QTimer::timeout, this, [] { SalvarDicionario(); });
    FSecurityTimer->setInterval(100);
    connect(FSecurityTimer, &QTimer::timeout, this, [this] {
        QWidget *foco = ControleFocado();
        if (foco && !isAncestorOf(foco) && EhSenha(foco)
            && !(!FPredictionEnabled && FText.isEmpty() && (!FSuggestionsBar || FSuggestionsBar->isHidden())))
            SetPredictionEnabled(false);
    });
    FBackspaceRepeatTimer->setInterval(450);
    connect(FBackspaceRepeatTimer, &QTimer::timeout, this, [this] {
        if (!FBackspaceRepeatStarted) {
            FBackspaceRepeatStarted = true;
            FBackspaceRepeatTimer->setInterval(65);
        }
        Backspace();
    });
    CriarTeclado();
    FSaveTimer->start();
    FSecurityTimer->start();
}

TFrm_TecladoTouch::~TFrm_TecladoTouch()
{
    FSaveTimer->stop();
    FSecurityTimer->stop();
    FBackspaceRepeatTimer->stop();
    SalvarDicionario();
    if (--g_quadros == 0)
        g_predictor.reset();
}

TFMXButtonView *TFrm_TecladoTouch::NovaTecla(QWidget *pai, const QString &rotulo, QRect geometria, bool pIcone)
{
    auto *b = new TFMXButtonView(pai);
    b->setObjectName(pIcone ? rotulo : QStringLiteral("Tecla_") + rotulo);
    if (!pIcone)
        b->SetText(rotulo);
    b->setGeometry(geometria);
    b->setFocusPolicy(Qt::NoFocus);
    b->SetBorderKind(TBrushKind::Solid);
    b->SetBorderColor(0xFFE4E9EFu);
    b->SetBorderWidth(1);
    b->SetBorderStyle(TBorderStyle::RectBorder);
    b->SetGravity(Qt::AlignCenter);
    b->SetBackground({TBrushKind::Solid, TPF_InterfaceFMX::GetCor(QStringLiteral("CorFundo"))}, TViewState::Hovered);
    return b;
}

namespace {
void Estilo(TFMXButtonView *b, const TEstiloTecla &e, qreal raio)
{
    b->SetCornerRadius(raio);
    b->SetBackgroundColor(e.fundo);
    b->SetTextColor(e.rotulo);
    QFont f(e.fonte);
    f.setPointSize(e.tamanho);
    b->setFont(f);
}
} // namespace

void TFrm_TecladoTouch::LigarBackspace(TFMXButtonView *b)
{
    b->installEventFilter(this);
}

void TFrm_TecladoTouch::CriarTeclado()
{
    FNumerico = new QWidget(this);
    FNumerico->setObjectName(QStringLiteral("Ll_Numerico"));
    FNumerico->setGeometry(0, 0, 400, 400);
    const TAlphaColor fundo = TPF_InterfaceFMX::GetCor(QStringLiteral("CorFundo"));
    const TAlphaColor destaque = TPF_InterfaceFMX::GetCor(QStringLiteral("CorFonteDestaque"));
    const TEstiloTecla digito{0xFFFFFFFFu, 0xFF1F2733u, QStringLiteral("Segoe UI"), 32};
    const TEstiloTecla icone{fundo, destaque, kIconFont, 23};
    const QString grade[4][4] = {{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("Btn_Backspace")},
                                 {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("Btn_Delete")},
                                 {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("Btn_Teclado")},
                                 {QStringLiteral("0"), QStringLiteral(","), QStringLiteral("TAB"), QStringLiteral("Enter")}};
    const int pos[4] = {6, 106, 206, 306};
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 4; ++c) {
            const QString &r = grade[l][c];
            const bool ehIcone = r.startsWith(QLatin1String("Btn_"));
            TFMXButtonView *b = NovaTecla(FNumerico, r, {pos[c], pos[l], 88, 88}, ehIcone);
            if (r == QLatin1String("Btn_Backspace")) {
                b->SetText(Glifo(0xF55A));
                Estilo(b, icone, 9);
                LigarBackspace(b);
            } else if (r == QLatin1String("Btn_Delete")) {
                b->SetText(Glifo(0xF12D));
                Estilo(b, icone, 9);
                connect(b, &TFMXButtonView::clicked, this, [this] { LimparTudo(); });
            } else if (r == QLatin1String("Btn_Teclado")) {
                b->SetText(Glifo(0xF11C));
                Estilo(b, {fundo, destaque, kIconFont, 25}, 9);
                connect(b, &TFMXButtonView::clicked, this, [this] {
                    if (FMode == kfmNumeric)
                        ShowLettersLayout();
                    else
                        ShowNumericLayout();
                });
            } else if (r == QLatin1String("TAB")) {
                Estilo(b, {0xFFFFFFFFu, 0xFF1F2733u, QStringLiteral("Segoe UI Semibold"), 15}, 9);
                connect(b, &TFMXButtonView::clicked, this, [this] { EnterOuTab(false); });
            } else if (r == QLatin1String("Enter")) {
                Estilo(b, {fundo, destaque, QStringLiteral("Segoe UI Semibold"), 16}, 9);
                connect(b, &TFMXButtonView::clicked, this, [this] { EnterOuTab(true); });
            } else {
                Estilo(b, digito, 9);
                connect(b, &TFMXButtonView::clicked, this, [this, r] { PressionarCaractere(r.at(0)); });
            }
        }
}

void TFrm_TecladoTouch::MontarLayoutTexto()
{
    delete FKeyboardRoot;
    const qreal W = width() > 0 ? width() : 400;
    FKeyboardRoot = new TFMXViewGroup(this);
    FKeyboardRoot->setObjectName(QStringLiteral("Vw_TecladoTexto"));
    FKeyboardRoot->setGeometry(rect());
    FKeyboardRoot->SetBackgroundColor(0xFFFFFFFFu);
    FKeyboardRoot->hide();

    FSuggestionsBar = new TFMXView(FKeyboardRoot);
    FSuggestionsBar->setObjectName(QStringLiteral("Vw_Sugestoes"));
    SetStyleName(FSuggestionsBar, QStringLiteral("CorFrente"));
    FSuggestionsBar->SetBackgroundColor(0xFFFFFFFFu);
    FSuggestionsBar->setGeometry(6, 5, int(W - 12), 34);
    FSuggestionsBar->hide();
    const qreal B = (W - 12 - 24) / 5;
    for (int i = 0; i < 5; ++i) {
        auto *b = new TFMXButtonView(FSuggestionsBar);
        b->setObjectName(QStringLiteral("Btn_Sugestao%1").arg(i + 1));
        b->setGeometry(int(i * (B + 6)), 0, int(B), 32);
        b->setFocusPolicy(Qt::NoFocus);
        b->SetBackgroundColor(0xFFFFFFFFu);
        b->SetBackground({TBrushKind::Solid, 0xFFF7FAFEu}, TViewState::Hovered);
        b->SetBorderKind(TBrushKind::Solid);
        b->SetBorderColor(0xFFD1DCEBu);
        SetStyleName(b, QStringLiteral("CorTitulo"));
        b->SetTextColor(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFonteDestaque")));
        QFont f(QStringLiteral("Segoe UI Semibold"));
        f.setPointSize(12);
        b->setFont(f);
        b->hide();
        connect(b, &TFMXButtonView::clicked, this, [this, b] { EscolherSugestao(b->Text()); });
        FSuggestionButtons[size_t(i)] = b;
    }

    const qreal Kw = (W - 12 - 45) / 10;
    const qreal S = std::clamp(Kw + 14, 48.0, 72.0);
    const qreal Z = (W - 12 - 2 * S - 40) / 7;
    const TAlphaColor fundo = TPF_InterfaceFMX::GetCor(QStringLiteral("CorFundo"));
    const TAlphaColor destaque = TPF_InterfaceFMX::GetCor(QStringLiteral("CorFonteDestaque"));
    const TEstiloTecla linha{0xFFFFFFFFu, 0xFF26364Du, QStringLiteral("Segoe UI"), 18};
    const TEstiloTecla icone{fundo, destaque, kIconFont, 21};
    const auto tecla = [&](const QString &r, qreal x, qreal y, qreal w, qreal h) {
        TFMXButtonView *b = NovaTecla(FKeyboardRoot, r, QRect(int(x), int(y), int(w), int(h)), false);
        Estilo(b, linha, 8);
        connect(b, &TFMXButtonView::clicked, this, [this, r] { PressionarCaractere(r.at(0)); });
        return b;
    };
    const auto fileira = [&](const QStringList &rotulos, qreal x, qreal y, qreal w) {
        for (const QString &r : rotulos) {
            tecla(r, x, y, w, 65);
            x += w + 5;
        }
    };
    const auto teclaIcone = [&](const char *nome, char32_t glifo, qreal x, qreal y, qreal w, qreal h) {
        TFMXButtonView *b = NovaTecla(FKeyboardRoot, QLatin1String(nome), QRect(int(x), int(y), int(w), int(h)), true);
        b->SetText(Glifo(glifo));
        Estilo(b, icone, 8);
        return b;
    };
    const auto especial = [&](const QString &r, qreal x, qreal w, bool branca, std::function<void()> acao) {
        TFMXButtonView *b = NovaTecla(FKeyboardRoot, r, QRect(int(x), 260, int(w), 82), false);
        Estilo(b, branca ? TEstiloTecla{0xFFFFFFFFu, 0xFF1F2733u, QStringLiteral("Segoe UI Semibold"), 15}
                         : TEstiloTecla{fundo, destaque, QStringLiteral("Segoe UI Semibold"), 15},
               8);
        connect(b, &TFMXButtonView::clicked, this, std::move(acao));
        return b;
    };
    const qreal recuo = (Kw + 5) / 2 + 6;
    auto keypad = [this] { ShowNumericLayout(); };
    if (FMode == kfmLetters) {
        fileira(QStringLiteral("QWERTYUIOP").split(QString(), Qt::SkipEmptyParts), 6, 50, Kw);
        fileira(QStringLiteral("ASDFGHJKL").split(QString(), Qt::SkipEmptyParts), recuo, 120, Kw);
        connect(teclaIcone("Btn_Keypad", 0xE7CC, 6, 190, S, 65), &TFMXButtonView::clicked, this, keypad);
        fileira(QStringLiteral("ZXCVBNM").split(QString(), Qt::SkipEmptyParts), S + 11, 190, Z);
        LigarBackspace(teclaIcone("Btn_Backspace", 0xF55A, W - S - 6, 190, S, 65));
        especial(QStringLiteral("?123"), 6, 58, false, [this] { ShowTextLayout(kfmSymbols); });
        especial(QStringLiteral("TAB"), 69, 58, true, [this] { EnterOuTab(false); });
        const qreal esq = 132;
        TFMXButtonView *espaco = especial(QStringLiteral("Espaço"), esq, W - esq - 74 - 5 - 6, true,
                                          [this] { PressionarCaractere(u' '); });
        Estilo(espaco, {0xFFFFFFFFu, 0xFF1F2733u, QStringLiteral("Segoe UI"), 17}, 8);
        especial(QStringLiteral("Enter"), W - 74 - 6, 74, false, [this] { EnterOuTab(true); });
    } else {
        fileira(QStringLiteral("1234567890").split(QString(), Qt::SkipEmptyParts), 6, 50, Kw);
        fileira(QStringLiteral("@#$%&*-+/").split(QString(), Qt::SkipEmptyParts), recuo, 120, Kw);
        fileira(QStringLiteral("?!.,:;_()").split(QString(), Qt::SkipEmptyParts), recuo, 190, Kw);
        especial(QStringLiteral("ABC"), 6, 52, false, [this] { ShowTextLayout(kfmLetters); });
        connect(teclaIcone("Btn_Keypad", 0xE7CC, 63, 260, 50, 82), &TFMXButtonView::clicked, this, keypad);
        especial(QStringLiteral("TAB"), 118, 52, true, [this] { EnterOuTab(false); });
        const qreal esq = 175;
        TFMXButtonView *espaco = especial(QStringLiteral("Espaço"), esq, W - esq - 60 - 64 - 10 - 6, true,
                                          [this] { PressionarCaractere(u' '); });
        Estilo(espaco, {0xFFFFFFFFu, 0xFF1F2733u, QStringLiteral("Segoe UI"), 17}, 8);
        LigarBackspace(teclaIcone("Btn_Backspace", 0xF55A, W - 64 - 5 - 60 - 6, 260, 60, 82));
        especial(QStringLiteral("Enter"), W - 64 - 6, 64, false, [this] { EnterOuTab(true); });
    }
    AtualizarSugestoes();
}

TFMXButtonView *TFrm_TecladoTouch::Tecla(const QString &pRotulo) const
{
    QWidget *raiz = FMode == kfmNumeric || !FKeyboardRoot ? FNumerico : static_cast<QWidget *>(FKeyboardRoot);
    if (auto *b = raiz->findChild<TFMXButtonView *>(pRotulo))
        return b;
    return raiz->findChild<TFMXButtonView *>(QStringLiteral("Tecla_") + pRotulo);
}

// ---- layouts

void TFrm_TecladoTouch::ShowNumericLayout()
{
    FMode = kfmNumeric;
    if (FKeyboardRoot)
        FKeyboardRoot->hide();
}

void TFrm_TecladoTouch::ShowLettersLayout()
{
    ShowTextLayout(kfmLetters);
}

void TFrm_TecladoTouch::ShowTextLayout(int AMode)
{
    FMode = AMode == kfmSymbols ? kfmSymbols : kfmLetters;
    AssumirTextoDoFoco();
    MontarLayoutTexto();
    FKeyboardRoot->show();
    FKeyboardRoot->raise();
}

// ---- prediction

QWidget *TFrm_TecladoTouch::ControleFocado() const
{
    if (QWidget *w = window(); w && w->focusWidget())
        return w->focusWidget();
    return QApplication::focusWidget();
}

bool TFrm_TecladoTouch::PredicaoAtiva() const
{
    if (!FPredictionEnabled)
        return false;
    for (QWidget *w = ControleFocado(); w && w != this; w = w->parentWidget())
        if (EhSenha(w))
            return false;
    return true;
}

void TFrm_TecladoTouch::AssumirTextoDoFoco()
{
    QWidget *foco = ControleFocado();
    if (!foco || isAncestorOf(foco))
        return;
    if (EhSenha(foco)) {
        FPredictionEnabled = false;
        FText.clear();
        AtualizarSugestoes();
        return;
    }
    FPredictionEnabled = true;
    const QVariant texto = foco->property("text").isValid() ? foco->property("text") : foco->property("Text");
    if (texto.isValid())
        FText = texto.toString();
}

QString TFrm_TecladoTouch::PalavraAtual() const
{
    if (!PredicaoAtiva() || FText.isEmpty() || FText.back().unicode() <= ' ')
        return {};
    qsizetype i = FText.size();
    while (i > 0 && FText.at(i - 1).unicode() > ' ')
        --i;
    return FText.mid(i);
}

void TFrm_TecladoTouch::Aprender()
{
    if (!PredicaoAtiva()) {
        FText.clear();
        return;
    }
    const QString palavra = PalavraAtual();
    if (!palavra.isEmpty() && g_predictor)
        g_predictor->LearnWord(palavra);
}

void TFrm_TecladoTouch::SetPredictionEnabled(bool pEnabled)
{
    FPredictionEnabled = pEnabled;
    if (!pEnabled)
        FText.clear();
    AtualizarSugestoes();
}

void TFrm_TecladoTouch::LearnActiveWord()
{
    Aprender();
    AtualizarSugestoes();
}

void TFrm_TecladoTouch::SetText(const QString &Value)
{
    if (PredicaoAtiva()) {
        if (Value == FText)
            return;
        if (!Value.isEmpty() && Value.back().unicode() <= ' ')
            Aprender();
        FText = Value;
    } else {
        FText.clear();
    }
    AtualizarSugestoes();
}

void TFrm_TecladoTouch::AtualizarSugestoes()
{
    if (!FSuggestionsBar)
        return;
    FSuggestionsBar->hide();
    for (TFMXButtonView *b : FSuggestionButtons)
        b->hide();
    if (!PredicaoAtiva()) {
        FText.clear();
        return;
    }
    const QString palavra = PalavraAtual();
    if (!g_predictor || palavra.isEmpty())
        return;
    const TPredictionSuggestions s = g_predictor->Suggest(palavra, 5);
    if (s.empty())
        return;
    FSuggestionsBar->show();
    for (size_t i = 0; i < s.size(); ++i) {
        FSuggestionButtons[i]->SetText(s[i].Word);
        FSuggestionButtons[i]->show();
    }
}

// ---- keys

void TFrm_TecladoTouch::EnviarTecla(int pTecla, Qt::KeyboardModifiers pMod, const QString &pTexto)
{
    if (!FSendToFocusedControl)
        return;
    QWidget *alvo = ControleFocado();
    if (!alvo)
        return;
    QKeyEvent baixo(QEvent::KeyPress, pTecla, pMod, pTexto);
    QCoreApplication::sendEvent(alvo, &baixo);
    // The press may have moved the focus (Tab, Enter): the release goes
    // where the press went.
    QKeyEvent cima(QEvent::KeyRelease, pTecla, pMod, pTexto);
    QCoreApplication::sendEvent(alvo, &cima);
}

void TFrm_TecladoTouch::EnviarCaractere(QChar c)
{
    if (c == u' ') {
        EnviarTecla(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        return;
    }
    if (!c.isPrint())
        return;
    // Key events carry their text: any printable character can be sent.
    const bool maiuscula = c.isUpper();
    const int tecla = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
    EnviarTecla(tecla, maiuscula ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
}

void TFrm_TecladoTouch::AvisarTexto()
{
    if (OnTextChanged)
        OnTextChanged(this, FText);
    AtualizarSugestoes();
}

void TFrm_TecladoTouch::PressionarCaractere(QChar c)
{
    if (PredicaoAtiva()) {
        if (c.unicode() <= ' ')
            Aprender();
        FText += c;
    } else {
        FText.clear();
    }
    EnviarCaractere(c);
    AvisarTexto();
}

void TFrm_TecladoTouch::Backspace()
{
    if (PredicaoAtiva()) {
        if (!FText.isEmpty())
            FText.chop(1);
    } else {
        FText.clear();
    }
    EnviarTecla(Qt::Key_Backspace);
    AvisarTexto();
}

void TFrm_TecladoTouch::LimparTudo()
{
    Aprender();
    FText.clear();
    if (FSendToFocusedControl) {
        EnviarTecla(Qt::Key_A, Qt::ControlModifier, QString());
        EnviarTecla(Qt::Key_Delete);
    }
    AvisarTexto();
}

void TFrm_TecladoTouch::EnterOuTab(bool pEnter)
{
    Aprender();
    EnviarTecla(pEnter ? Qt::Key_Return : Qt::Key_Tab, Qt::NoModifier, pEnter ? QStringLiteral("\r") : QStringLiteral("\t"));
    AvisarTexto();
}

void TFrm_TecladoTouch::EscolherSugestao(const QString &W)
{
    if (!PredicaoAtiva()) {
        FText.clear();
        AtualizarSugestoes();
        return;
    }
    const QString atual = PalavraAtual();
    FText = FText.left(FText.size() - atual.size()) + W + u' ';
    if (FSendToFocusedControl && !OnWordSelected && !OnTextChanged) {
        for (qsizetype i = 0; i < atual.size(); ++i)
            EnviarTecla(Qt::Key_Backspace);
        for (const QChar c : W)
            EnviarCaractere(c);
        EnviarCaractere(u' ');
    }
    if (g_predictor)
        g_predictor->LearnWord(W);
    if (OnWordSelected)
        OnWordSelected(this, W);
    if (OnTextChanged)
        OnTextChanged(this, FText);
    AtualizarSugestoes();
}

bool TFrm_TecladoTouch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->objectName() != QLatin1String("Btn_Backspace"))
        return TFMXFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            Backspace();
            FBackspaceRepeatStarted = false;
            FBackspaceRepeatTimer->setInterval(450);
            FBackspaceRepeatTimer->start();
        }
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::Leave:
        FBackspaceRepeatTimer->stop();
        return event->type() == QEvent::MouseButtonRelease;
    default: return TFMXFrame::eventFilter(watched, event);
    }
}

void TFrm_TecladoTouch::OpenKeyBoard()
{
    for (const char *programa : {"onboard", "florence"}) {
        const QString caminho = QStandardPaths::findExecutable(QLatin1String(programa));
        if (!caminho.isEmpty()) {
            QProcess::startDetached(caminho, {});
            return;
        }
    }
}
