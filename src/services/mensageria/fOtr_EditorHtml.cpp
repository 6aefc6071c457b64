#include "services/mensageria/fOtr_EditorHtml.h"

#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentWriter>
#include <QTextList>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kSecao = QStringLiteral("CADASTRO_PRODUTO");
const QString kChave = QStringLiteral("FONTE");

void formatar(QTextEdit *e, const std::function<void(QTextCharFormat &)> &pMudar)
{
    QTextCharFormat f;
    pMudar(f);
    QTextCursor c = e->textCursor();
    if (!c.hasSelection())
        c.select(QTextCursor::WordUnderCursor);
    c.mergeCharFormat(f);
    e->mergeCurrentCharFormat(f);
}

void lista(QTextEdit *e, QTextListFormat::Style pEstilo)
{
    QTextCursor c = e->textCursor();
    QTextListFormat f;
    f.setStyle(pEstilo);
    c.createList(f);
}

void recuo(QTextEdit *e, int pPasso)
{
    QTextCursor c = e->textCursor();
    QTextBlockFormat f = c.blockFormat();
    f.setIndent(qMax(0, f.indent() + pPasso));
    c.setBlockFormat(f);
}

} // namespace

TfOtr_EditorHtml::TfOtr_EditorHtml(QWidget *pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("fOtr_EditorHtml"));
    setWindowTitle(QStringLiteral("Editor HTML"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QHBoxLayout;
    v->addLayout(barra);
    Editor = new QTextEdit(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setAcceptRichText(true);
    v->addWidget(Editor, 1);

    EscolherCor = [this] { return QColorDialog::getColor(Qt::black, this); };
    EscolherArquivo = [this](bool pSalvar) {
        return pSalvar ? QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("Página da Web (*.html)"))
                       : QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("Página da Web (*.htm *.html)"));
    };
    PerguntarLink = [this] { return QInputDialog::getText(this, QStringLiteral("Link"), QStringLiteral("Endereço:")); };
    EscolherImagem = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            QStringLiteral("Imagens (*.png *.jpg *.jpeg *.gif *.bmp)"));
    };

    barra->addWidget(botao(QStringLiteral("SpdBtn_Novo"), QStringLiteral("Novo"), QStringLiteral("Novo"), [this] { Novo(); }));
    barra->addWidget(botao(QStringLiteral("SpdBtn_Abrir"), QStringLiteral("Abrir"), QStringLiteral("Abrir"), [this] {
        const QString a = EscolherArquivo(false);
        if (!a.isEmpty())
            Abrir(a);
    }));
    barra->addWidget(botao(QStringLiteral("SpdBtn_Salvar"), QStringLiteral("Salvar"), QStringLiteral("Salvar"), [this] {
        const QString a = EscolherArquivo(true);
        if (!a.isEmpty())
            Salvar(a);
    }));
    barra->addWidget(botao(QStringLiteral("SpeedButton1"), QStringLiteral("B"), QStringLiteral("Negrito"), [this] {
        const bool negrito = Editor->fontWeight() >= QFont::Bold;
        formatar(Editor, [negrito](QTextCharFormat &f) { f.setFontWeight(negrito ? QFont::Normal : QFont::Bold); });
    }));
    barra->addWidget(botao(QStringLiteral("SpeedButton2"), QStringLiteral("I"), QStringLiteral("Itálico"), [this] {
        const bool italico = Editor->fontItalic();
        formatar(Editor, [italico](QTextCharFormat &f) { f.setFontItalic(!italico); });
    }));
    barra->addWidget(botao(QStringLiteral("SpeedButton3"), QStringLiteral("U"), QStringLiteral("Sublinhado"), [this] {
        const bool sublinhado = Editor->fontUnderline();
        formatar(Editor, [sublinhado](QTextCharFormat &f) { f.setFontUnderline(!sublinhado); });
    }));
    barra->addWidget(botao(QStringLiteral("SpdBtn_Cor"), QStringLiteral("Cor"), QStringLiteral("Selecione a cor para o Texto"),
                           [this] {
                               const QColor cor = EscolherCor();
                               if (cor.isValid())
                                   formatar(Editor, [cor](QTextCharFormat &f) { f.setForeground(cor); });
                           }));
    CmbBx_Fonte = new QFontComboBox(this);
    CmbBx_Fonte->setObjectName(QStringLiteral("CmbBx_Fonte"));
    barra->addWidget(CmbBx_Fonte);
    CmbBx_Tamanho = new QComboBox(this);
    CmbBx_Tamanho->setObjectName(QStringLiteral("CmbBx_Tamanho"));
    CmbBx_Tamanho->addItems({QStringLiteral("Pequena"), QStringLiteral("Média"), QStringLiteral("Normal"),
                             QStringLiteral("Maior"), QStringLiteral("Grande"), QStringLiteral("Extra Grande")});
    CmbBx_Tamanho->setCurrentIndex(2);
    barra->addWidget(CmbBx_Tamanho);
    connect(CmbBx_Tamanho, &QComboBox::activated, this, [this](int i) { AplicarTamanho(i); });
    connect(CmbBx_Fonte, &QFontComboBox::textActivated, this, [this](const QString &f) { AplicarFonte(f); });

    barra->addWidget(botao(QStringLiteral("SpdBtn_ListaNumerada"), QStringLiteral("1."), QStringLiteral("Lista numerada"),
                           [this] { lista(Editor, QTextListFormat::ListDecimal); }));
    barra->addWidget(botao(QStringLiteral("SpdBtn_Marcadores"), QStringLiteral("•"), QStringLiteral("Marcadores"),
                           [this] { lista(Editor, QTextListFormat::ListDisc); }));
    barra->addWidget(botao(QStringLiteral("SpdBtn_AumentarRecuo"), QStringLiteral("→"), QStringLiteral("Aumentar recuo"),
                           [this] { recuo(Editor, 1); }));
    barra->addWidget(botao(QStringLiteral("SpdBtn_DiminuirRecuo"), QStringLiteral("←"), QStringLiteral("Diminuir recuo"),
                           [this] { recuo(Editor, -1); }));
    SpdBtn_Imagem = botao(QStringLiteral("SpdBtn_Imagem"), QStringLiteral("Imagem"), QStringLiteral("Inserir imagem"), [this] {
        const QString a = EscolherImagem();
        if (!a.isEmpty())
            Editor->textCursor().insertHtml(QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(a).toString().toHtmlEscaped()));
    });
    barra->addWidget(SpdBtn_Imagem);
    barra->addWidget(botao(QStringLiteral("SpdBtn_Esquerda"), QStringLiteral("⇤"), QStringLiteral("Alinhar à esquerda"),
                           [this] { Editor->setAlignment(Qt::AlignLeft); }));
    barra->addWidget(botao(QStringLiteral("SpdBtn_Centro"), QStringLiteral("↔"), QStringLiteral("Centralizar"),
                           [this] { Editor->setAlignment(Qt::AlignHCenter); }));
    barra->addWidget(botao(QStringLiteral("SpdBtn_Direita"), QStringLiteral("⇥"), QStringLiteral("Alinhar à direita"),
                           [this] { Editor->setAlignment(Qt::AlignRight); }));
    barra->addWidget(botao(QStringLiteral("SpdBtn_Copiar"), QStringLiteral("Copiar"), QStringLiteral("Copiar ..."),
                           [this] { Editor->copy(); }));
    barra->addWidget(botao(QStringLiteral("SpdBtn_Recortar"), QStringLiteral("Recortar"), QStringLiteral("Recortar ..."),
                           [this] { Editor->cut(); }));
    barra->addWidget(botao(QStringLiteral("SpdBtn_Colar"), QStringLiteral("Colar"), QStringLiteral("Colar ..."),
                           [this] { Editor->paste(); }));
    barra->addWidget(botao(QStringLiteral("SpdBtn_HR"), QStringLiteral("HR"), QStringLiteral("Linha horizontal"),
                           [this] { Editor->textCursor().insertHtml(QStringLiteral("<hr>")); }));
    barra->addWidget(botao(QStringLiteral("SpeedButton5"), QStringLiteral("Link"), QStringLiteral("Link"), [this] {
        const QString url = PerguntarLink();
        if (url.isEmpty())
            return;
        QTextCursor c = Editor->textCursor();
        const QString texto = c.hasSelection() ? c.selectedText() : url;
        c.insertHtml(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), texto.toHtmlEscaped()));
    }));
    barra->addWidget(botao(QStringLiteral("SpeedButton6"), QStringLiteral("Desfazer"), QStringLiteral("Desfazer"),
                           [this] { Editor->undo(); }));
    barra->addStretch();

    nx::IniFile ini(nx::Paths::SearchIniFile());
    QString fonte = ini.ReadString(kSecao, kChave);
    if (fonte.isEmpty()) {
        fonte = QStringLiteral("Times New Roman");
        ini.WriteString(kSecao, kChave, fonte);
    }
    const int indice = CmbBx_Fonte->findText(fonte);
    CmbBx_Fonte->setCurrentIndex(indice);
    if (indice >= 0)
        AplicarFonte(fonte);
}

QToolButton *TfOtr_EditorHtml::botao(const QString &pNome, const QString &pTexto, const QString &pDica,
                                     const std::function<void()> &pAcao)
{
    auto *b = new QToolButton(this);
    b->setObjectName(pNome);
    b->setText(pTexto);
    b->setToolTip(pDica);
    connect(b, &QToolButton::clicked, this, pAcao);
    return b;
}

int TfOtr_EditorHtml::TamanhoHtml(int pIndice)
{
    static const int tamanhos[] = {1, 2, 3, 5, 6, 7};
    return pIndice >= 0 && pIndice < 6 ? tamanhos[pIndice] : 3;
}

qreal TfOtr_EditorHtml::PontosDoTamanho(int pTamanhoHtml)
{
    static const qreal pontos[] = {8, 10, 12, 14, 18, 24, 36};
    return pontos[qBound(1, pTamanhoHtml, 7) - 1];
}

void TfOtr_EditorHtml::AplicarFonte(const QString &pFonte)
{
    formatar(Editor, [pFonte](QTextCharFormat &f) { f.setFontFamilies({pFonte}); });
}

void TfOtr_EditorHtml::AplicarTamanho(int pIndice)
{
    const qreal pontos = PontosDoTamanho(TamanhoHtml(pIndice));
    formatar(Editor, [pontos](QTextCharFormat &f) { f.setFontPointSize(pontos); });
}

QString TfOtr_EditorHtml::GetCodigoFonte()
{
    FFonte = CmbBx_Fonte->currentText();
    return Editor->document()->isEmpty() ? QString() : Editor->toHtml();
}

void TfOtr_EditorHtml::SetCodigoFonte(const QString &pCodigoFonte)
{
    Editor->setHtml(pCodigoFonte);
    if (FNovo) {
        QFont f = Editor->document()->defaultFont();
        f.setFamily(CmbBx_Fonte->currentText());
        Editor->document()->setDefaultFont(f);
    } else if (CmbBx_Fonte->currentIndex() >= 0) {
        AplicarFonte(CmbBx_Fonte->currentText());
    }
    FNovo = false;
}

QString TfOtr_EditorHtml::GetTextoSemFormatar() const
{
    return Editor->toPlainText();
}

void TfOtr_EditorHtml::Novo()
{
    Editor->clear();
}

bool TfOtr_EditorHtml::Abrir(const QString &pArquivo)
{
    QFile f(pArquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    Editor->setHtml(QString::fromUtf8(f.readAll()));
    return true;
}

bool TfOtr_EditorHtml::Salvar(const QString &pArquivo)
{
    QFile f(pArquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(Editor->toHtml().toUtf8()) >= 0;
}
