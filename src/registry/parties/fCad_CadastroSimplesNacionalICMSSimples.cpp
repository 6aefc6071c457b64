#include "registry/parties/fCad_CadastroSimplesNacionalICMSSimples.h"

#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBControls.h"
#include "registry/parties/Cad_CadastroSimplesNacionalICMS.h"
#include "ui/PF_Interface.h"
#include "platform/rtl/Format.h"

#include <QApplication>
#include <QFormLayout>
#include <QVBoxLayout>

#include <memory>

TfCad_CadastroSimplesNacionalICMSSimples::TfCad_CadastroSimplesNacionalICMSSimples(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCad_CadastroSimplesNacionalICMSSimples"));
    setWindowTitle(QStringLiteral("Crédito de ICMS p/ Simples Nacional"));
    FCadastroSimplesNacionalICMSCad = make<TCad_CadastroSimplesNacionalICMS>(this);
    nx::db::DataSource *fonte = FCadastroSimplesNacionalICMSCad->DataSource();

    auto *raiz = new QVBoxLayout(this);
    Lbl_Subtitulo = new nx::widgets::Label(this);
    Lbl_Subtitulo->setObjectName(QStringLiteral("Lbl_Subtitulo"));
    Lbl_Subtitulo->setWordWrap(true);
    raiz->addWidget(Lbl_Subtitulo);

    auto *campos = new QFormLayout;
    const auto edit = [this, fonte](const char *pNome, const char *pCampo) {
        auto *e = new nx::widgets::DBEdit(this);
        e->setObjectName(QLatin1String(pNome));
        e->setDataSource(fonte);
        e->setDataField(QLatin1String(pCampo));
        return e;
    };
    DBLbl_Empresa = new nx::widgets::DBLabel(this);
    DBLbl_Empresa->setObjectName(QStringLiteral("DBLbl_Empresa"));
    DBLbl_Empresa->setDataSource(fonte);
    DBLbl_Empresa->setDataField(QStringLiteral("LKP_EMPRESA"));
    campos->addRow(QStringLiteral("Empresa "), DBLbl_Empresa);
    DBEdt_Periodo = edit("DBEdt_Periodo", "PERIODO");
    campos->addRow(QStringLiteral("Mes/Ano "), DBEdt_Periodo);
    DBEdt_AliquotaComercio = edit("DBEdt_AliquotaComercio", "ICMS_CREDITO_ALIQUOTA");
    campos->addRow(QStringLiteral("% ICMS Comércio"), DBEdt_AliquotaComercio);
    DBEdt_AliquotaIndustria = edit("DBEdt_AliquotaIndustria", "ICMS_CREDITO_ALIQUOTA_IND");
    campos->addRow(QStringLiteral("% ICMS Indústria"), DBEdt_AliquotaIndustria);
    raiz->addLayout(campos);

    Btn_Gravar = new nx::widgets::Button(QStringLiteral("Gravar [F10]"), this);
    Btn_Gravar->setObjectName(QStringLiteral("Btn_Gravar"));
    Btn_Gravar->OnClick = [this](QObject *) { Gravar(); };
    raiz->addWidget(Btn_Gravar, 0, Qt::AlignRight);
    SetBotoesPadrao(Btn_Gravar, nullptr);
}

void TfCad_CadastroSimplesNacionalICMSSimples::Gravar()
{
    // The value being typed reaches the field first.
    if (QWidget *foco = QApplication::focusWidget(); foco && isAncestorOf(foco))
        foco->clearFocus();
    FCadastroSimplesNacionalICMSCad->Gravar();
    done(QDialog::Accepted);
}

void TfCad_CadastroSimplesNacionalICMSSimples::FormClose(QObject *Sender, int &Action)
{
    TModal::FormClose(Sender, Action);
    if (FCadastroSimplesNacionalICMSCad->DtSet()->State() == nx::db::dsInsert)
        Action = 0;
}

bool TfCad_CadastroSimplesNacionalICMSSimples::Insert(int pEmpresaId, int &pCdstrSmplsNcnlICMSSmplsId,
                                                      const QDate &pPeriodo)
{
    pCdstrSmplsNcnlICMSSmplsId = 0;
    auto dialogo = std::make_unique<TfCad_CadastroSimplesNacionalICMSSimples>(nullptr);
    TCad_CadastroSimplesNacionalICMS *cad = dialogo->FCadastroSimplesNacionalICMSCad;
    cad->Incluir();
    cad->Campo(QStringLiteral("FK_CADASTRO"))->setAsInteger(pEmpresaId);
    cad->Campo(QStringLiteral("PERIODO"))->setAsDateTime(pPeriodo.startOfDay());
    const double atual = TCad_CadastroSimplesNacionalICMS::AliquotaComercio(
        pEmpresaId, TCad_CadastroSimplesNacionalICMS::PeriodoAnterior(pPeriodo));
    dialogo->Lbl_Subtitulo->setText(
        QStringLiteral("A Aliquota atual (") + nx::rtl::FormatFloat(QStringLiteral("0.00"), atual)
        + QStringLiteral(") de crédito para o seu cliente esta desatualizada.\nVoce precisa cadastrar uma NOVA "
                         "aliquota, de acordo com: Paragrafo 1º do artigo 23 da LC 123/06."));
    if (dialogo->ShowModal() != QDialog::Accepted) {
        cad->Cancelar();
        return false;
    }
    cad->SendToDB();
    pCdstrSmplsNcnlICMSSmplsId = cad->Campo(QStringLiteral("ID"))->AsInteger();
    return true;
}
