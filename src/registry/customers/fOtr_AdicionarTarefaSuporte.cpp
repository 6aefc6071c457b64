#include "registry/customers/fOtr_AdicionarTarefaSuporte.h"

#include "common/Exceptions.h"
#include "data/BaseDadosPadrao.h"
#include "lookup/catalog/Catalogo.h"
#include "lookup/catalog/PF_Consulta.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Edits.h"
#include "registry/customers/CampoCodigo.h"
#include "registry/customers/Cad_TarefaSuporte.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

struct TObservacaoServico {
    TServicosID Servico;
    const char *Configurar;
    const char *Cancelar;
};

constexpr TObservacaoServico kObservacoes[] = {
    {TServID_Replicacao, "Configurar Replicação !", "Cancelar Replicação !"},
    {TServID_ECommerce, "Configurar E-Commerce !", "Cancelar E-Commerce !"},
    {TServID_NolvexWeb, "Configurar Nolvex Web !", "Cancelar Nolvex Web !"},
    {TServID_NolvexPonto, "Configurar Nolvex Ponto !", "Cancelar Nolvex Ponto !"},
    {TServID_NolvexMobile, "Configurar Nolvex Mobile!", "Cancelar Nolvex Mobile !"},
};

int inteiro(const QString &pTexto)
{
    bool ok = false;
    const int v = pTexto.trimmed().toInt(&ok);
    if (!ok)
        throw nx::Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(pTexto));
    return v;
}

} // namespace

QString TfOtr_AdicionarTarefaSuporte::ObservacaoInicial(int pTipoServico, bool pAddNovo)
{
    for (const TObservacaoServico &o : kObservacoes)
        if (o.Servico == pTipoServico)
            return QString::fromUtf8(pAddNovo ? o.Configurar : o.Cancelar);
    return pAddNovo ? QStringLiteral("Configurar Serviço !") : QStringLiteral("Cancelar Serviço");
}

std::function<QString()> &TfOtr_AdicionarTarefaSuporte::DialogoArquivo()
{
    static std::function<QString()> f = [] {
        return QFileDialog::getOpenFileName(nullptr, QString(), QString(), QStringLiteral("Anexos (*.*)"));
    };
    return f;
}

TfOtr_AdicionarTarefaSuporte::TfOtr_AdicionarTarefaSuporte(QWidget *pPai) : nx::widgets::Form(pPai)
{
    setObjectName(QStringLiteral("fOtr_AdicionarTarefaSuporte"));
    setCaption(QStringLiteral("Abrir Nova Tarefa Suporte"));
    setKeyPreview(true);
    auto *corpo = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    corpo->addLayout(campos);
    const auto linha = [&](const QString &pCaption, TCampoCodigo *pCampo) {
        auto *h = new QHBoxLayout;
        h->addWidget(pCampo->Edit);
        h->addWidget(pCampo->Label, 1);
        campos->addRow(pCaption, h);
        return pCampo;
    };
    Responsavel = linha(QStringLiteral("Responsavel"),
                        new TCampoCodigo(this, QStringLiteral("BtnEd_Responsavel"), [] { return TPF_Consulta::Funcionario(); },
                                         [](int id) {
                                             return TCampoCodigo::Texto(QStringLiteral("CADASTRO"), QStringLiteral("RAZAO_SOCIAL"), id,
                                                                        QStringLiteral("CHK_FUNCIONARIO = 'S'"));
                                         }));
    Departamento = linha(QStringLiteral("Departamento"),
                         new TCampoCodigo(this, QStringLiteral("BtnEd_Departamento"),
                                          [] { return TCatalogo::Inteiro(u"TPF_ConsultaComum.Departamento"); },
                                          [](int id) {
                                              return TCampoCodigo::Texto(QStringLiteral("CADASTRO_DEPARTAMENTO"),
                                                                         QStringLiteral("DESCRICAO"), id);
                                          }));
    Ed_Contato = new QLineEdit(this);
    Ed_Contato->setObjectName(QStringLiteral("Ed_Contato"));
    campos->addRow(QStringLiteral("Contato/Cliente"), Ed_Contato);
    Mm_Observacao = new QPlainTextEdit(this);
    Mm_Observacao->setObjectName(QStringLiteral("Mm_Observacao"));
    campos->addRow(QStringLiteral("Observação"), Mm_Observacao);
    Ed_Assunto = new QLineEdit(this);
    Ed_Assunto->setObjectName(QStringLiteral("Ed_Assunto"));
    campos->addRow(QStringLiteral("Assunto"), Ed_Assunto);
    BtnEd_Arquivo = new nx::widgets::ButtonEdit(this);
    BtnEd_Arquivo->setObjectName(QStringLiteral("BtnEd_Arquivo"));
    campos->addRow(QStringLiteral("Arquivo"), BtnEd_Arquivo);
    auto *botoes = new QHBoxLayout;
    Btn_Gravar = new nx::widgets::Button(QStringLiteral("Gravar [F10]"), this);
    Btn_Gravar->setObjectName(QStringLiteral("Btn_Gravar"));
    Btn_Cancelar = new nx::widgets::Button(QStringLiteral("Cancelar [F9]"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    botoes->addStretch();
    botoes->addWidget(Btn_Gravar);
    botoes->addWidget(Btn_Cancelar);
    corpo->addLayout(botoes);

    BtnEd_Arquivo->Button()->OnButtonClick = [this](QObject *) { EscolherArquivo(); };
    Btn_Gravar->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { Gravar(); })(); };
    Btn_Cancelar->OnClick = [this](QObject *) { setModalResult(nx::widgets::mrCancel); };
    OnKeyDown = [this](QObject *, int &pTecla, Qt::KeyboardModifiers) {
        if (pTecla == Qt::Key_F10) {
            pTecla = 0;
            Btn_Gravar->click();
        } else if (pTecla == Qt::Key_F9 || pTecla == Qt::Key_Escape) {
            pTecla = 0;
            Btn_Cancelar->click();
        }
    };
    OnShow = [this](QObject *) { Mm_Observacao->setPlainText(ObservacaoInicial(FTipoServico, FAddNovo)); };
    TPF_Interface::SetupInterface(this);
}

void TfOtr_AdicionarTarefaSuporte::EscolherArquivo()
{
    const QString arquivo = DialogoArquivo() ? DialogoArquivo()() : QString();
    if (!arquivo.isEmpty())
        BtnEd_Arquivo->setText(arquivo);
}

int TfOtr_AdicionarTarefaSuporte::Gravar()
{
    if (Ed_Contato->text().trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Digite o contato !"));
    if (Departamento->Edit->text().trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Indique um departamento !"));
    if (Mm_Observacao->toPlainText().trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Digite uma observação !"));
    std::unique_ptr<TCad_TarefaSuporte> tarefa = makeUnique<TCad_TarefaSuporte>(TBaseDadosPadrao::BD());
    tarefa->Incluir();
    // The responsible first: choosing one brings the employee's own
    // department, which must not replace the department the user chose.
    const int departamento = inteiro(Departamento->Edit->text());
    if (!Responsavel->Edit->text().trimmed().isEmpty())
        tarefa->Campo(QStringLiteral("FK_RESPONSAVEL"))->setAsInteger(inteiro(Responsavel->Edit->text()));
    tarefa->Campo(QStringLiteral("FK_DEPARTAMENTO"))->setAsInteger(departamento);
    tarefa->Campo(QStringLiteral("FK_EMPRESA"))->setAsInteger(FEmpresa);
    tarefa->Campo(QStringLiteral("FK_GRUPO"))->setAsInteger(FGrupo);
    tarefa->Campo(QStringLiteral("CONTATO_CLIENTE"))->setAsString(Ed_Contato->text());
    tarefa->Campo(QStringLiteral("DESCRICAO"))->setAsString(Mm_Observacao->toPlainText());
    tarefa->Campo(QStringLiteral("ASSUNTO"))->setAsString(Ed_Assunto->text());
    if (!BtnEd_Arquivo->text().isEmpty())
        tarefa->NewFile(BtnEd_Arquivo->text());
    tarefa->Gravar();
    tarefa->SendToDB();
    const int id = tarefa->Campo(QStringLiteral("ID"))->AsInteger();
    setModalResult(nx::widgets::mrOk);
    return id;
}
