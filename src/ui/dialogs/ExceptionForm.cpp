#include "ui/dialogs/ExceptionForm.h"

#include "common/Exceptions.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Mensagem.h"
#include "ui/dialogs/ExceptionCorrecaoAut.h"
#include "ui/dialogs/MensagensErroConhecidas.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<QDialog> g_aberto;
}

T_ExceptionForm::T_ExceptionForm(QObject *AOwner) : QObject(AOwner)
{
    FFrm = new QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    FFrm->setObjectName(QStringLiteral("T_ExceptionForm"));
    FFrm->resize(510, 287);
    FLbl_Subtitulo = new QLabel(FFrm);
    FLbl_Subtitulo->setObjectName(QStringLiteral("Lbl_Subtitulo"));
    FLbl_Subtitulo->setGeometry(3, 3, 500, 13);
    FMm_Mensagem = new QPlainTextEdit(FFrm);
    FMm_Mensagem->setObjectName(QStringLiteral("Mm_Mensagem"));
    FMm_Mensagem->setGeometry(3, 30, 500, 175);
    FMm_Mensagem->setReadOnly(true);
    FBtn_Fechar = new QPushButton(QStringLiteral("&Fechar"), FFrm);
    FBtn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    FBtn_Fechar->setGeometry(200, 208, 120, 40);
    FBtn_Fechar->setFocusPolicy(Qt::NoFocus);
    // The one button answers Enter, wherever the focus is.
    FBtn_Fechar->setDefault(true);
    FBtn_CorrecaoAut = new QPushButton(QStringLiteral("Correção Automática"), FFrm);
    FBtn_CorrecaoAut->setObjectName(QStringLiteral("Btn_CorrecaoAut"));
    FBtn_CorrecaoAut->setGeometry(325, 208, 150, 40);
    FBtn_CorrecaoAut->hide();
    connect(FBtn_Fechar, &QPushButton::clicked, FFrm, &QDialog::accept);
    connect(FBtn_CorrecaoAut, &QPushButton::clicked, this, &T_ExceptionForm::CorrecaoAutClick);
}

void T_ExceptionForm::CorrecaoAutClick()
{
    bool reiniciar = false;
    const QString resultado = T_ExceptionCorrecaoAut::executeCorrecaoAuto(FTipoException, FErro, nullptr, reiniciar);
    FFrm->accept();
    TPF_Mensagem::Aviso(resultado);
}

T_ExceptionForm::~T_ExceptionForm()
{
    delete FFrm;
}

QDialog *T_ExceptionForm::DialogoAberto()
{
    return g_aberto.data();
}

void T_ExceptionForm::Exibir(const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem)
{
    FFrm->setWindowTitle(pTitulo);
    FLbl_Subtitulo->setText(pSubTitulo);
    // A carriage return starts a line; a line feed on its own does not.
    QString texto = pMensagem;
    texto.remove(QLatin1Char('\n')).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    FMm_Mensagem->setPlainText(texto);
    g_aberto = FFrm;
    FFrm->exec();
    g_aberto = nullptr;
}

void T_ExceptionForm::SetException(const std::exception &E)
{
    const QString mensagem = TExcecaoAplicacao::Mensagem(E);
    const QString validacao = QStringLiteral("Validação");
    const QString subValidacao = QStringLiteral("Ocorreu um erro de validação");
    FErro = mensagem;
    if (T_ExceptionCorrecaoAut::verificaCorrecaoAut(mensagem, FTipoException)) {
        FBtn_CorrecaoAut->show();
        FBtn_Fechar->move(110, FBtn_Fechar->y());
        FBtn_CorrecaoAut->move(FBtn_Fechar->geometry().right() + 1 + 5, FBtn_Fechar->y());
    }
    if (dynamic_cast<const TExceptionValidacao *>(&E) || dynamic_cast<const TExceptionTravaVendaSemEstoque *>(&E))
        return Exibir(validacao, subValidacao, mensagem);
    if (dynamic_cast<const TExceptionErroInterno *>(&E))
        return Exibir(QStringLiteral("Erro Interno:"), QStringLiteral("Informe a Nolvex Sistemas"), mensagem);
    if (dynamic_cast<const TExceptionRecursoNaoDisponivel *>(&E))
        return Exibir(QStringLiteral("Erro Interno:"),
                      QStringLiteral("Informe a Nolvex Sistemas - Recurso não disponivel!"), mensagem);
    bool conhecida = false;
    const QString traduzida = TMensagensErroConhecidas::Traduzir(mensagem, &conhecida);
    if (conhecida)
        return Exibir(validacao, subValidacao, traduzida);
    if (mensagem.toUpper() == QLatin1String("INVALID DATE"))
        return Exibir(QStringLiteral("Erro não identificado:"),
                      QStringLiteral("Ocorreu o seguinte erro: ") + TExcecaoAplicacao::ClassName(E),
                      QStringLiteral("Data Inválida!"));
    if (mensagem.toUpper() == QLatin1String("COULD NOT CONVERT VARIANT OF TYPE (UNICODESTRING) INTO TYPE (INTEGER)"))
        return Exibir(validacao, subValidacao,
                      QStringLiteral("Não é permitido letras ou caracteres especiais nesse campo, por favor digite um "
                                     "valor válido!"));
    Exibir(QStringLiteral("Erro não identificado:"),
           QStringLiteral("Ocorreu o seguinte erro: ") + TExcecaoAplicacao::ClassName(E), mensagem);
}

void T_ExceptionForm::SetAviso(const QString &pAviso, const QString &pTitulo)
{
    Exibir(pTitulo, QString(), pAviso);
}

void T_ExceptionForm::SetParentForm(QWidget *pParent)
{
    FFrm->setParent(pParent, FFrm->windowFlags());
}
