#include "registry/customers/fOtr_FiltrosAgenda.h"

#include "common/Exceptions.h"
#include "lookup/catalog/Catalogo.h"
#include "lookup/catalog/PF_Consulta.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Edits.h"
#include "registry/customers/CampoCodigo.h"
#include "services/consulta/PesquisaServicos.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString kMascaraData = QStringLiteral("!99/99/9999;1; ");

QDateTime dataDe(const nx::widgets::MaskEdit *pEdit)
{
    const QString t = pEdit->text().trimmed();
    if (t.isEmpty() || t == QLatin1String("/  /") || t == QLatin1String("//"))
        return {};
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw TExceptionValidacao(QStringLiteral("Insira uma Data válida."));
    return QDateTime(d, QTime(0, 0));
}

int notaFiscal()
{
    TPesquisaDef d;
    d.Caption = QStringLiteral("Consulta de Notas Fiscais");
    d.Select = QStringLiteral("SELECT ID, NRO_NOTA FROM NOTA_FISCAL");
    d.Condicao = TLookupCondicao(QStringLiteral("1=1"));
    d.Ordem = QStringLiteral("ID DESC");
    d.CampoResultado = QStringLiteral("ID");
    d.Colunas = {{QStringLiteral("Código"), QStringLiteral("ID"), 60}, {QStringLiteral("Nro. Nota"), QStringLiteral("NRO_NOTA"), 120}};
    d.Filtros = {{QStringLiteral("Nro. Nota"), QStringLiteral("NRO_NOTA")}};
    return TPesquisaServicos::Executar(d).toInt();
}

QString prefixado(const QString &pPrefixo, const QString &pTexto) { return pTexto.isEmpty() ? QString() : pPrefixo + pTexto; }

} // namespace

TfOtr_FiltrosAgenda::TfOtr_FiltrosAgenda(QWidget *pPai) : nx::widgets::Form(pPai)
{
    setObjectName(QStringLiteral("fOtr_FiltrosAgenda"));
    setCaption(QStringLiteral("Preencha os filtros"));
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
    const QString cadastro = QStringLiteral("CADASTRO");
    const QString fantasia = QStringLiteral("FANTASIA");
    Cliente = linha(QStringLiteral("Cliente"),
                    new TCampoCodigo(this, QStringLiteral("BtnEd_Cliente"), [] { return TPF_Consulta::Cliente(); },
                                     [=](int id) { return TCampoCodigo::Texto(cadastro, fantasia, id, QStringLiteral("CHK_CLIENTE = 'S'")); }));
    Categoria = linha(QStringLiteral("Categoria"),
                      new TCampoCodigo(this, QStringLiteral("BtnEd_Categoria"),
                                       [] { return TCatalogo::Inteiro(u"TPF_Consulta.AgendaCategoria"); },
                                       [](int id) {
                                           return TCampoCodigo::Texto(QStringLiteral("AGENDA_CATEGORIA"), QStringLiteral("DESCRICAO"), id);
                                       }));
    Ed_Contato = new QLineEdit(this);
    Ed_Contato->setObjectName(QStringLiteral("Ed_Contato"));
    campos->addRow(QStringLiteral("Local/Contato"), Ed_Contato);
    Funcionario = linha(QStringLiteral("Funcionario"),
                        new TCampoCodigo(this, QStringLiteral("BtnEd_Funcionario"), [] { return TPF_Consulta::Funcionario(); },
                                         [=](int id) {
                                             return TCampoCodigo::Texto(cadastro, fantasia, id, QStringLiteral("CHK_FUNCIONARIO = 'S'"));
                                         }));
    Ed_DataIni = new nx::widgets::MaskEdit(this);
    Ed_DataIni->setObjectName(QStringLiteral("Ed_DataIni"));
    Ed_DataFim = new nx::widgets::MaskEdit(this);
    Ed_DataFim->setObjectName(QStringLiteral("Ed_DataFim"));
    for (nx::widgets::MaskEdit *e : {Ed_DataIni, Ed_DataFim})
        e->setEditMask(kMascaraData);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(Ed_DataIni);
    periodo->addWidget(new QLabel(QStringLiteral("a"), this));
    periodo->addWidget(Ed_DataFim);
    campos->addRow(QStringLiteral("Período"), periodo);
    Pedido = linha(QStringLiteral("Pedido"),
                   new TCampoCodigo(this, QStringLiteral("BtnEd_Pedido"),
                                    [] {
                                        return TPF_Consulta::Pedido(QStringLiteral("Consulta de Pedidos"), TLookupCondicao(QStringLiteral("1=1")),
                                                                    true, QStringLiteral("ID"))
                                            .toInt();
                                    },
                                    [](int id) {
                                        return prefixado(QStringLiteral("NRO PEDIDO: "),
                                                         TCampoCodigo::Texto(QStringLiteral("PEDIDO"), QStringLiteral("NRO_PEDIDO"), id));
                                    }));
    Nota = linha(QStringLiteral("Nota"), new TCampoCodigo(this, QStringLiteral("BtnEd_Nota"), &notaFiscal, [](int id) {
                     return prefixado(QStringLiteral("NRO NOTA: "),
                                      TCampoCodigo::Texto(QStringLiteral("NOTA_FISCAL"), QStringLiteral("NRO_NOTA"), id));
                 }));
    Conta = linha(QStringLiteral("Conta"),
                  new TCampoCodigo(this, QStringLiteral("BtnEd_Conta"), [] { return TCatalogo::Inteiro(u"TPF_Consulta.Conta"); },
                                   [](int id) {
                                       return prefixado(QStringLiteral("DOCUMENTO: "),
                                                        TCampoCodigo::Texto(QStringLiteral("CONTA"), QStringLiteral("DOCUMENTO"), id));
                                   }));
    Ed_Assunto = new QLineEdit(this);
    Ed_Assunto->setObjectName(QStringLiteral("Ed_Assunto"));
    campos->addRow(QStringLiteral("Assunto"), Ed_Assunto);
    Ed_Mensagem = new QLineEdit(this);
    Ed_Mensagem->setObjectName(QStringLiteral("Ed_Mensagem"));
    campos->addRow(QStringLiteral("Mensagem"), Ed_Mensagem);

    auto *botoes = new QHBoxLayout;
    Btn_Limpar = new nx::widgets::Button(QStringLiteral("Limpar Pesquisa"), this);
    Btn_Limpar->setObjectName(QStringLiteral("Btn_Limpar"));
    Btn_Pesquisar = new nx::widgets::Button(QStringLiteral("Pesquisar"), this);
    Btn_Pesquisar->setObjectName(QStringLiteral("Btn_Pesquisar"));
    botoes->addStretch();
    botoes->addWidget(Btn_Limpar);
    botoes->addWidget(Btn_Pesquisar);
    corpo->addLayout(botoes);

    Btn_Limpar->OnClick = [this](QObject *) { LimparPesquisa(); };
    Btn_Pesquisar->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { Pesquisar(); })(); };
    OnKeyDown = [this](QObject *, int &pTecla, Qt::KeyboardModifiers) {
        if (pTecla == Qt::Key_Escape) {
            pTecla = 0;
            setModalResult(nx::widgets::mrCancel);
        }
    };
    TPF_Interface::SetupInterface(this);
}

void TfOtr_FiltrosAgenda::Carregar(const TAgendaFiltros &f)
{
    FFiltros = f;
    Ed_Assunto->setText(f.FAssunto);
    Ed_Contato->setText(f.FContato);
    Ed_Mensagem->setText(f.FMensagem);
    Cliente->setValor(f.FCliente);
    Categoria->setValor(f.FCategoria);
    Funcionario->setValor(f.FFuncionario);
    Pedido->setValor(f.FPedido);
    Nota->setValor(f.FNota);
    Conta->setValor(f.FConta);
    const bool periodo = f.FDataIni.isValid() && f.FDataFim.isValid();
    Ed_DataIni->setText(periodo ? f.FDataIni.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    Ed_DataFim->setText(periodo ? f.FDataFim.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

void TfOtr_FiltrosAgenda::Pesquisar()
{
    const QDateTime ini = dataDe(Ed_DataIni);
    const QDateTime fim = dataDe(Ed_DataFim);
    if (ini.isValid() && fim.isValid() && fim < ini)
        throw TExceptionValidacao(QStringLiteral("Insira uma Data válida."));
    TAgendaFiltros f;
    f.FAssunto = Ed_Assunto->text().trimmed();
    f.FContato = Ed_Contato->text().trimmed();
    f.FMensagem = Ed_Mensagem->text().trimmed();
    f.FCliente = Cliente->Valor();
    f.FCategoria = Categoria->Valor();
    f.FFuncionario = Funcionario->Valor();
    f.FPedido = Pedido->Valor();
    f.FNota = Nota->Valor();
    f.FConta = Conta->Valor();
    if (ini.isValid() && fim.isValid()) {
        f.FDataIni = ini;
        f.FDataFim = fim;
    }
    FFiltros = f;
    setModalResult(nx::widgets::mrOk);
}

void TfOtr_FiltrosAgenda::LimparPesquisa()
{
    for (QLineEdit *e : {Ed_Assunto, Ed_Contato, Ed_Mensagem})
        e->clear();
    for (TCampoCodigo *c : {Cliente, Categoria, Funcionario, Pedido, Nota, Conta})
        c->Limpar();
    Ed_DataIni->clear();
    Ed_DataFim->clear();
}

bool TfOtr_FiltrosAgenda::Executar(TAgendaFiltros &pFiltros)
{
    TfOtr_FiltrosAgenda d;
    d.Carregar(pFiltros);
    if (d.ShowModal() != nx::widgets::mrOk)
        return false;
    pFiltros = d.Filtros();
    return true;
}
