#include "services/mensageria/fOtr_NotaFiscalPathEmail.h"

#include "common/Exceptions.h"
#include "services/mail/EMail.h"
#include "ui/PF_Mensagem.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The separator the folder is written with (the user's own, or the
// platform's when it has none).
QChar separador(const QString &pPasta)
{
    if (pPasta.contains(QLatin1Char('\\')))
        return QLatin1Char('\\');
    return QLatin1Char('/');
}

} // namespace

std::function<bool(const QString &)> &TfOtr_NotaFiscalPathEmail::Perguntar()
{
    static std::function<bool(const QString &)> f = [](const QString &p) { return TPF_Mensagem::Confirmacao(p, false); };
    return f;
}

std::function<int(TfOtr_NotaFiscalPathEmail &)> &TfOtr_NotaFiscalPathEmail::Executar()
{
    static std::function<int(TfOtr_NotaFiscalPathEmail &)> f = [](TfOtr_NotaFiscalPathEmail &d) { return d.ShowModal(); };
    return f;
}

TfOtr_NotaFiscalPathEmail::TfOtr_NotaFiscalPathEmail(QWidget *pOwner) : TModalEscurecer(pOwner)
{
    setObjectName(QStringLiteral("fOtr_NotaFiscalPathEmail"));
    setWindowTitle(QStringLiteral("Pré-XML"));
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Diretório"), this), 0, 0);
    BtnEd_Path = new QLineEdit(this);
    BtnEd_Path->setObjectName(QStringLiteral("BtnEd_Path"));
    auto *procurar = new QToolButton(this);
    procurar->setText(QStringLiteral("..."));
    auto *linha = new QHBoxLayout;
    linha->addWidget(BtnEd_Path);
    linha->addWidget(procurar);
    g->addLayout(linha, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("E-Mail"), this), 1, 0);
    Ed_Email = new QLineEdit(this);
    Ed_Email->setObjectName(QStringLiteral("Ed_Email"));
    g->addWidget(Ed_Email, 1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    Btn_Ok = new QPushButton(QStringLiteral("Ok"), this);
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    botoes->addWidget(Btn_Ok);
    botoes->addWidget(Btn_Cancelar);
    g->addLayout(botoes, 2, 0, 1, 2);
    connect(procurar, &QToolButton::clicked, this, [this] { escolherPasta(); });
    connect(BtnEd_Path, &QLineEdit::editingFinished, this, [this] { SairDiretorio(); });
    connect(Ed_Email, &QLineEdit::editingFinished, this, [this] { SairEmail(); });
    connect(Btn_Ok, &QPushButton::clicked, this, [this] {
        try {
            if (Confirmar())
                accept();
        } catch (const std::exception &e) {
            TPF_Mensagem::Aviso(QString::fromUtf8(e.what()), this);
        }
    });
    connect(Btn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 130);
}

void TfOtr_NotaFiscalPathEmail::escolherPasta()
{
    const QString pasta = QFileDialog::getExistingDirectory(this, QStringLiteral("Diretório"), BtnEd_Path->text());
    if (!pasta.isEmpty()) {
        BtnEd_Path->setText(QDir::toNativeSeparators(pasta));
        SairDiretorio();
    }
}

void TfOtr_NotaFiscalPathEmail::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5 && BtnEd_Path->hasFocus()) {
        escolherPasta();
        return;
    }
    TModalEscurecer::keyPressEvent(event);
}

void TfOtr_NotaFiscalPathEmail::SairDiretorio()
{
    QString pasta = BtnEd_Path->text();
    if (pasta.isEmpty())
        return;
    if (!QDir(pasta).exists()) {
        BtnEd_Path->clear();
        return;
    }
    if (!pasta.endsWith(QLatin1Char('\\')) && !pasta.endsWith(QLatin1Char('/')))
        pasta += separador(pasta);
    BtnEd_Path->setText(pasta);
}

void TfOtr_NotaFiscalPathEmail::SairEmail()
{
    if (!Ed_Email->text().isEmpty() && !T_EMail::ValidarEmail(Ed_Email->text()))
        Ed_Email->clear();
}

bool TfOtr_NotaFiscalPathEmail::Confirmar()
{
    SairDiretorio();
    SairEmail();
    if (BtnEd_Path->text().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Informe o local aonde sera salvo o xml!"));
    if (!Ed_Email->text().isEmpty())
        return true;
    return Perguntar()(QStringLiteral("Não foi informado o e-mail para o qual o xml sera enviado!\rO xml sera apenas "
                                      "salvo em: ")
                       + BtnEd_Path->text() + QStringLiteral("\r\rDeseja continuar?"));
}

bool TfOtr_NotaFiscalPathEmail::GetDiretorioEmail(QString &pDiretorio, QString &pEMail)
{
    TfOtr_NotaFiscalPathEmail d;
    d.Ed_Email->setText(pEMail);
    if (Executar()(d) != QDialog::Accepted)
        return false;
    pDiretorio = d.BtnEd_Path->text();
    pEMail = d.Ed_Email->text();
    return true;
}
