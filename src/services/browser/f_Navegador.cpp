#include "services/browser/f_Navegador.h"

#include "services/browser/Frm_Navegador.h"
#include "services/browser/UnifiedBrowser.h"
#include "services/http/Download.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Mensagem.h"

#include <QFileDialog>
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
    Frame = new TFrm_Navegador(this);
    Navegador = Frame->FUnifiedBrowser;
    raiz->addWidget(Frame, 1);

    PerguntarDestino = [this](const QString &pSugestao) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Salvar arquivo"), pSugestao);
    };
    auto protegido = [this](auto f) { return TExcecaoAplicacao::Protegido(this, std::move(f)); };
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
