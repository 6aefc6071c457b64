#include "registry/parties/fCad_MotivoInativar.h"

#include "data/PF_DataBase.h"
#include "lookup/catalog/Catalogo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "registry/parties/EventosFoco.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

TfCad_MotivoInativar::TfCad_MotivoInativar(QWidget *pPai) : nx::widgets::Form(pPai)
{
    setObjectName(QStringLiteral("fCad_MotivoInativar"));
    FCaptionBase = QStringLiteral("Alteração de Status");
    setCaption(FCaptionBase);
    setKeyPreview(true);
    auto *corpo = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    corpo->addLayout(campos);
    Ed_StatusAnterior = new nx::widgets::DBEdit(this);
    Ed_StatusAnterior->setObjectName(QStringLiteral("Ed_StatusAnterior"));
    Ed_StatusAtual = new nx::widgets::DBEdit(this);
    Ed_StatusAtual->setObjectName(QStringLiteral("Ed_StatusAtual"));
    Ed_DataHora = new nx::widgets::DBEdit(this);
    Ed_DataHora->setObjectName(QStringLiteral("Ed_DataHora"));
    Ed_Motivo = new nx::widgets::DBButtonEdit(this);
    Ed_Motivo->setObjectName(QStringLiteral("Ed_Motivo"));
    Lbl_Motivo = new nx::widgets::DBLabel(this);
    Lbl_Motivo->setObjectName(QStringLiteral("Lbl_Motivo"));
    Mm_Observacao = new nx::widgets::DBMemo(this);
    Mm_Observacao->setObjectName(QStringLiteral("Mm_Observacao"));
    campos->addRow(QStringLiteral("Status Anterior"), Ed_StatusAnterior);
    campos->addRow(QStringLiteral("Status Atual"), Ed_StatusAtual);
    campos->addRow(QStringLiteral("Data e Hora"), Ed_DataHora);
    auto *motivo = new QHBoxLayout;
    motivo->addWidget(Ed_Motivo);
    motivo->addWidget(Lbl_Motivo, 1);
    campos->addRow(QStringLiteral("Motivo"), motivo);
    campos->addRow(QStringLiteral("Observação"), Mm_Observacao);
    Btn_Ok = new nx::widgets::Button(QStringLiteral("Ok"), this);
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    corpo->addWidget(Btn_Ok, 0, Qt::AlignRight);

    Ed_Motivo->Button()->OnButtonClick = [this](QObject *) { EscolherMotivo(); };
    // After the edit wrote what was typed into its field.
    TEventosFoco::De(Ed_Motivo)->OnExit = [this](QWidget *) {
        QTimer::singleShot(0, this, [this] { ValidarMotivoDigitado(); });
    };
    Btn_Ok->OnClick = [this](QObject *) { Confirmar(); };
    OnShow = [this](QObject *) {
        if (FEdicao)
            setCaption(FCaptionBase + QStringLiteral(" [Em modo de Edição] ESC (Para Cancelar)"));
        Ed_Motivo->setFocus();
    };
    // A new change is left only through a valid "Ok".
    OnCloseQuery = [this](QObject *, bool &pPodeFechar) {
        pPodeFechar = FEdicao != 0;
        if (!pPodeFechar)
            setModalResult(nx::widgets::mrNone);
    };
    OnKeyDown = [this](QObject *, int &pTecla, Qt::KeyboardModifiers) {
        if (pTecla == Qt::Key_Escape) {
            pTecla = 0;
            setModalResult(nx::widgets::mrCancel);
        } else if (pTecla == Qt::Key_F5 && Ed_Motivo->hasFocus()) {
            pTecla = 0;
            EscolherMotivo();
        }
    };
}

void TfCad_MotivoInativar::Ligar(nx::db::DataSource *pFonte)
{
    FFonte = pFonte;
    const struct {
        QWidget *Controle;
        const char *Campo;
    } ligacoes[] = {{Ed_StatusAnterior, "STATUS_ATERIOR"}, {Ed_StatusAtual, "STATUS_NOVO"}, {Ed_DataHora, "DATAHORA"},
                    {Mm_Observacao, "OBS"},            {Ed_Motivo, "FK_MOTIVO"},        {Lbl_Motivo, "LKP_MOTIVO"}};
    for (const auto &l : ligacoes)
        TPF_Interface::SetField(pFonte, {QString::fromLatin1(l.Campo)}, l.Controle);
    for (nx::widgets::DBEdit *e : {Ed_StatusAnterior, Ed_StatusAtual, Ed_DataHora})
        e->setReadOnly(true);
    TPF_Interface::SetupInterface(this);
}

void TfCad_MotivoInativar::EscolherMotivo()
{
    TSQLFiltro f;
    f.Texto = QStringLiteral("STATUS = ") + f.Parametro(FStatus) + QStringLiteral(" or STATUS = 3");
    const int id = TCatalogo::Inteiro(u"TPF_ConsultaEspecifica.Motivo", f);
    if (id == 0)
        return;
    const bool comFoco = Ed_Motivo->hasFocus();
    TPF_Interface::SetValue(Ed_Motivo, id);
    if (comFoco)
        focusNextChild();
}

void TfCad_MotivoInativar::ValidarMotivoDigitado()
{
    if (!FFonte || !FFonte->DataSet())
        return;
    nx::db::Field *motivo = FFonte->DataSet()->FindField(QStringLiteral("FK_MOTIVO"));
    if (!motivo)
        return;
    bool ok = false;
    const int id = motivo->IsNull() ? 0 : motivo->AsString().trimmed().toInt(&ok);
    bool existe = false;
    if (ok && id != 0) {
        TSQLFiltro f;
        f.Texto = QStringLiteral("ID = ") + f.Parametro(id) + QStringLiteral(" and (STATUS = ") + f.Parametro(FStatus)
                + QStringLiteral(" or STATUS = 3)");
        existe = !TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("CADASTRO_STATUS_MOTIVO"), QStringLiteral("ID"), f).isEmpty();
    }
    if (!existe && (motivo->IsNull() || motivo->AsInteger() != 0))
        TPF_Interface::SetValue(motivo, 0);
}

bool TfCad_MotivoInativar::Confirmar()
{
    ValidarMotivoDigitado();
    nx::db::Field *campoMotivo =
        FFonte && FFonte->DataSet() ? FFonte->DataSet()->FindField(QStringLiteral("FK_MOTIVO")) : nullptr;
    const QString motivo = campoMotivo ? campoMotivo->AsString().trimmed() : QString();
    if (motivo.isEmpty() || motivo == QLatin1String("0")) {
        TPF_Mensagem::Aviso(QStringLiteral("É necessário definir um motivo!"));
        return false;
    }
    nx::db::Field *obs = FFonte && FFonte->DataSet() ? FFonte->DataSet()->FindField(QStringLiteral("OBS")) : nullptr;
    // The memo writes its field when it loses the focus.
    if (obs && Mm_Observacao->toPlainText() != obs->AsString())
        TPF_Interface::SetValue(obs, Mm_Observacao->toPlainText());
    if (!obs || obs->AsString().trimmed().size() < 15) {
        TPF_Mensagem::Aviso(QStringLiteral("Digite uma observação de pelo menos 15 caracteres!"));
        return false;
    }
    FEdicao = 1;
    setModalResult(nx::widgets::mrOk);
    return true;
}
