#include "services/browser/f_Navegador.h"

#include "services/browser/Frm_Navegador.h"
#include "services/browser/UnifiedBrowser.h"
#include "services/http/Download.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "util/PF_String.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

Tf_Navegador::Tf_Navegador(QWidget *parent) : nx::widgets::Form(parent)
{
    setObjectName(QStringLiteral("f_Navegador"));
    setWindowTitle(QStringLiteral("Navegador"));
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    edt_Endereco = new QLineEdit(this);
    edt_Endereco->setObjectName(QStringLiteral("edt_Endereco"));
    Btn_Ir = new QPushButton(QStringLiteral("Ir"), this);
    Btn_Ir->setObjectName(QStringLiteral("Btn_Ir"));
    Btn_Baixar = new QPushButton(QStringLiteral("Baixar"), this);
    Btn_Baixar->setObjectName(QStringLiteral("Btn_Baixar"));
    barra->addWidget(edt_Endereco, 1);
    barra->addWidget(Btn_Ir);
    barra->addWidget(Btn_Baixar);
    raiz->addLayout(barra);
    Pnl_PDF = new QWidget(this);
    Pnl_PDF->setObjectName(QStringLiteral("Pnl_PDF"));
    auto *pdf = new QHBoxLayout(Pnl_PDF);
    pdf->setContentsMargins(0, 0, 0, 0);
    auto *salvarPdf = new QPushButton(QStringLiteral("Salvar"), Pnl_PDF);
    salvarPdf->setObjectName(QStringLiteral("spbGeraArquivo"));
    auto *abrirFora = new QPushButton(QStringLiteral("Abrir no navegador"), Pnl_PDF);
    abrirFora->setObjectName(QStringLiteral("Btn_AbrirNavegador"));
    pdf->addWidget(salvarPdf);
    pdf->addWidget(abrirFora);
    pdf->addStretch();
    raiz->addWidget(Pnl_PDF);
    Pnl_PDF->hide();
    Frame = new TFrm_Navegador(this);
    Navegador = Frame->FUnifiedBrowser;
    raiz->addWidget(Frame, 1);

    PerguntarDestino = [this](const QString &pSugestao) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Salvar arquivo"), pSugestao);
    };
    auto protegido = [this](auto f) { return TExcecaoAplicacao::Protegido(this, std::move(f)); };
    connect(edt_Endereco, &QLineEdit::textChanged, this, [this](const QString &pUrl) {
        Pnl_PDF->setVisible(EnderecoPDF(pUrl));
    });
    connect(salvarPdf, &QPushButton::clicked, this, protegido([this] {
                const QString destino = PerguntarDestino(NomeArquivoPDF(edt_Endereco->text(),
                                                                        QDateTime::currentDateTime())
                                                         + QStringLiteral(".pdf"));
                if (!destino.isEmpty() && Baixar(destino))
                    TPF_Mensagem::Aviso(QStringLiteral("Arquivo salvo em %1").arg(destino));
            }));
    connect(abrirFora, &QPushButton::clicked, this, [this] {
        if (!edt_Endereco->text().isEmpty())
            T_UnifiedBrowser::AbrirExterno()(edt_Endereco->text());
    });
    connect(Btn_Ir, &QPushButton::clicked, this, protegido([this] { Frame->Abrir(edt_Endereco->text()); }));
    connect(edt_Endereco, &QLineEdit::returnPressed, this,
            protegido([this] { Frame->Abrir(edt_Endereco->text()); }));
    connect(Btn_Baixar, &QPushButton::clicked, this, protegido([this] {
                const QString nome = QFileInfo(QUrl(edt_Endereco->text()).path()).fileName();
                const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
                const QString destino = PerguntarDestino(pasta + QLatin1Char('/') + nome);
                if (!destino.isEmpty() && Baixar(destino))
                    TPF_Mensagem::Aviso(QStringLiteral("Arquivo salvo em %1").arg(destino));
            }));
}

void Tf_Navegador::Navegar(const QString &pTitulo, const QString &pEndereco)
{
    if (!pTitulo.isEmpty())
        setWindowTitle(pTitulo);
    edt_Endereco->setText(pEndereco);
    Frame->Abrir(pEndereco);
}

bool Tf_Navegador::Baixar(const QString &pDestino)
{
    T_Download download(this);
    if (download.DownloadFile(edt_Endereco->text().trimmed(), pDestino, true, QStringLiteral("Baixando arquivo"), true))
        return true;
    if (!download.UltimoErro().isEmpty())
        TPF_Mensagem::Aviso(QStringLiteral("Não foi possível baixar o arquivo: %1").arg(download.UltimoErro()));
    return false;
}

bool Tf_Navegador::EnderecoPDF(const QString &pUrl)
{
    const QString url = pUrl.toLower();
    return url.contains(QLatin1String(".pdf")) || url.contains(QLatin1String("?pdf="));
}

QString Tf_Navegador::NomeArquivoPDF(const QString &pUrl, const QDateTime &pAgora)
{
    QString nome = TPF_String::SemCaracteresEspeciais(pUrl.mid(pUrl.lastIndexOf(QLatin1Char('/')) + 1));
    nome.replace(QLatin1Char(' '), QLatin1Char('_'));
    return pAgora.toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss")) + QLatin1Char('_') + nome;
}

std::function<void(QWidget *)> &T_Navegador::AoCriarJanela()
{
    static std::function<void(QWidget *)> f;
    return f;
}

QString T_Navegador::Caption(const QString &pFormCaption)
{
    QStringList usados;
    for (QWidget *w : QApplication::allWidgets())
        if (w->isWindow() || qobject_cast<nx::widgets::Form *>(w))
            usados << w->windowTitle();
    const QString base = QStringLiteral("Nolvex Navegador - ") + pFormCaption + QStringLiteral(" #");
    int n = 1;
    while (usados.contains(base + QString::number(n)))
        ++n;
    return base + QString::number(n);
}

Tf_Navegador *T_Navegador::SetBrowserForm(const QString &pFormCaption, const QString &pUrl, const QString &)
{
    QPointer<QWidget> janela;
    const QString caption = Caption(pFormCaption);
    TPF_Interface::CreateFormWith([] { return new Tf_Navegador(nullptr); }, nullptr,
                                  [&janela](QWidget *w) { janela = w; }, nx::widgets::wsMaximized, FSw_MdiChild,
                                  nullptr);
    auto *navegador = qobject_cast<Tf_Navegador *>(janela.data());
    if (!navegador)
        return nullptr;
    navegador->Navegar(caption, pUrl);
    if (AoCriarJanela())
        AoCriarJanela()(navegador);
    return navegador;
}

void T_Navegador::SetBrowserFormShowModal(const QString &pFormCaption, const QString &pUrl, const QString &)
{
    Tf_Navegador janela(nullptr);
    janela.setAttribute(Qt::WA_DeleteOnClose, false);
    janela.Navegar(Caption(pFormCaption), pUrl);
    if (const QScreen *tela = QGuiApplication::primaryScreen()) {
        const QRect r = tela->geometry();
        janela.resize(qRound(r.width() * 0.6), qRound(r.height() * 0.8));
    }
    TPF_Interface::SetupInterface(&janela);
    janela.ShowModal();
}
