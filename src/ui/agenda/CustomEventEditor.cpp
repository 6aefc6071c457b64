#include "ui/agenda/CustomEventEditor.h"

#include "ui/PF_Mensagem.h"

#include "common/Exceptions.h"
#include "platform/settings/Paths.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QDesktopServices>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kDicaFuncionario = QStringLiteral("[se deixado em branco, todos os funcionários visualizarão esse agendamento]");

QVariant texto(const QLineEdit *e)
{
    return e->text().trimmed().isEmpty() ? QVariant() : QVariant(e->text().trimmed());
}

QString comoTexto(const QVariant &v)
{
    return v.isNull() || !v.isValid() ? QString() : v.toString();
}

} // namespace

std::function<QVariant(const QString &)> &TfCustomEventEditor::Consultar()
{
    static std::function<QVariant(const QString &)> f;
    return f;
}

std::function<void(const QString &)> &TfCustomEventEditor::AbrirPagina()
{
    static std::function<void(const QString &)> f = [](const QString &pArquivo) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(pArquivo));
    };
    return f;
}

nx::widgets::ButtonEdit *TfCustomEventEditor::linkEdit(const char *pNome, QLabel *&pLabel, const char *pLabelNome)
{
    auto *e = new nx::widgets::ButtonEdit(this);
    e->setObjectName(QLatin1String(pNome));
    e->setMaxLength(52);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->Button()->OnButtonClick = [this, e](QObject *) { Pesquisar(e); };
    pLabel = new QLabel(this);
    pLabel->setObjectName(QLatin1String(pLabelNome));
    connect(e, &QLineEdit::editingFinished, this, TExcecaoAplicacao::Protegido(this, [this, e] { SairLink(e); }));
    connect(e, &QLineEdit::textChanged, this, [this, e] {
        if (FCarregando)
            return;
        FModificado = true;
        e->setProperty("modificado", true);
        if (e == BtnEd_Cliente)
            clienteAlterado(false);
        else if (e == BtnEd_PedidoNew)
            pedidoAlterado();
        else if (e == BtnEd_Nota || e == BtnEd_Conta)
            atualizarSufixos();
    });
    return e;
}

TfCustomEventEditor::TfCustomEventEditor(const TAgendaEvento &pEvento, QWidget *pParent)
    : QDialog(pParent), FEvento(pEvento)
{
    setObjectName(QStringLiteral("CustomEventEditor"));
    setWindowTitle(QStringLiteral("Agendamento"));
    teSubject = new QLineEdit(this);
    teLocation = new QLineEdit(this);
    teTelefone = new QLineEdit(this);
    teEmail = new QLineEdit(this);
    deStart = new QDateEdit(this);
    deEnd = new QDateEdit(this);
    for (QDateEdit *d : {deStart, deEnd}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    teStart = new QTimeEdit(this);
    teEnd = new QTimeEdit(this);
    cbAllDayEvent = new QCheckBox(QStringLiteral("Dia inteiro"), this);
    icbShowTimeAs = new QComboBox(this);
    for (int i = 0; i < TAgendaRegras::Status().size(); ++i)
        icbShowTimeAs->addItem(TAgendaRegras::Status().at(i), i);
    meMessage = new QPlainTextEdit(this);
    BtnEd_Cliente = linkEdit("BtnEd_Cliente", Lbl_Cliente, "Lbl_Cliente");
    BtnEd_Categoria = linkEdit("BtnEd_Categoria", Lbl_Categoria, "Lbl_Categoria");
    BtnEd_Funcionario = linkEdit("BtnEd_Funcionario", Lbl_Funcionario, "Lbl_Funcionario");
    BtnEd_PedidoNew = linkEdit("BtnEd_PedidoNew", Lbl_PedidoNew, "Lbl_PedidoNew");
    BtnEd_Nota = linkEdit("BtnEd_Nota", Lbl_Nota, "Lbl_Nota");
    BtnEd_Conta = linkEdit("BtnEd_Conta", Lbl_Conta, "Lbl_Conta");
    const std::pair<QWidget *, const char *> nomes[] = {
        {teSubject, "teSubject"}, {teLocation, "teLocation"}, {teTelefone, "teTelefone"}, {teEmail, "teEmail"},
        {deStart, "deStart"},     {deEnd, "deEnd"},           {teStart, "teStart"},       {teEnd, "teEnd"},
        {cbAllDayEvent, "cbAllDayEvent"}, {icbShowTimeAs, "icbShowTimeAs"}, {meMessage, "meMessage"},
    };
    for (const auto &[w, nome] : nomes)
        w->setObjectName(QLatin1String(nome));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Descrição"), teSubject);
    form->addRow(QStringLiteral("Local/Contato"), teLocation);
    auto *inicio = new QHBoxLayout;
    inicio->addWidget(deStart);
    inicio->addWidget(teStart);
    inicio->addWidget(cbAllDayEvent);
    form->addRow(QStringLiteral("Início"), inicio);
    auto *fim = new QHBoxLayout;
    fim->addWidget(deEnd);
    fim->addWidget(teEnd);
    form->addRow(QStringLiteral("Final"), fim);
    form->addRow(QStringLiteral("Status"), icbShowTimeAs);
    const std::pair<const char *, std::pair<QWidget *, QWidget *>> links[] = {
        {"Cliente", {BtnEd_Cliente, Lbl_Cliente}},
        {"Categoria", {BtnEd_Categoria, Lbl_Categoria}},
        {"Funcionário", {BtnEd_Funcionario, Lbl_Funcionario}},
        {"Pedido", {BtnEd_PedidoNew, Lbl_PedidoNew}},
        {"Nota", {BtnEd_Nota, Lbl_Nota}},
        {"Conta", {BtnEd_Conta, Lbl_Conta}},
    };
    for (const auto &[titulo, par] : links) {
        auto *linha = new QHBoxLayout;
        par.first->setMaximumWidth(90);
        linha->addWidget(par.first);
        linha->addWidget(par.second, 1);
        form->addRow(QString::fromUtf8(titulo), linha);
        // The order, invoice and account travel with the event; they are
        // not edited here.
        if (par.first == BtnEd_PedidoNew || par.first == BtnEd_Nota || par.first == BtnEd_Conta)
            form->setRowVisible(form->rowCount() - 1, false);
        if (par.first == BtnEd_Cliente) {
            form->addRow(QStringLiteral("Telefone"), teTelefone);
            form->addRow(QStringLiteral("E-mail"), teEmail);
        }
    }
    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(form);
    raiz->addWidget(meMessage, 1);
    Btn_Mapa = new QPushButton(QStringLiteral("Ver no mapa"), this);
    Btn_Mapa->setObjectName(QStringLiteral("Btn_Mapa"));
    btnOk = new QPushButton(QStringLiteral("Gravar [F10]"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(QStringLiteral("Cancelar [F9]"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnDelete = new QPushButton(QStringLiteral("Excluir"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnDelete->hide();
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(Btn_Mapa);
    botoes->addStretch();
    for (QPushButton *b : {btnDelete, btnCancel, btnOk}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(btnOk, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Gravar(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnDelete, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Excluir(); }));
    connect(Btn_Mapa, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { AbrirMapa(); }));
    connect(cbAllDayEvent, &QCheckBox::toggled, this, [this](bool pDiaInteiro) {
        teStart->setVisible(!pDiaInteiro);
        teEnd->setVisible(!pDiaInteiro);
        if (!FCarregando)
            icbShowTimeAs->setCurrentIndex(0);
    });
    connect(meMessage, &QPlainTextEdit::textChanged, this, [this] { FModificado = FModificado || !FCarregando; });
    carregar();
    TPF_Interface::SetupInterface(this);
    resize(width(), FEvento.Latitude.isNull() && FEvento.Longitude.isNull() ? 535 : 768);
}

void TfCustomEventEditor::carregar()
{
    FCarregando = true;
    const bool novo = FEvento.ID == 0;
    if (novo)
        TAgendaRegras::HorarioNovo(FEvento.Start, FEvento.Finish, QDate::currentDate());
    FReadOnly = !novo && FEvento.State.isValid() && !FEvento.State.isNull() && FEvento.State.toInt() != 0;
    teSubject->setText(FEvento.Caption);
    meMessage->setPlainText(FEvento.Observacao);
    const std::pair<nx::widgets::ButtonEdit *, QVariant> valores[] = {
        {BtnEd_Cliente, FEvento.FK_CADASTRO}, {BtnEd_Categoria, FEvento.FK_CATEGORIA},
        {BtnEd_Funcionario, FEvento.FK_FUNCIONARIO}, {BtnEd_PedidoNew, FEvento.FK_PEDIDO},
        {BtnEd_Nota, FEvento.FK_NOTA_FISCAL}, {BtnEd_Conta, FEvento.FK_CONTA},
    };
    for (const auto &[e, v] : valores)
        e->setText(comoTexto(v));
    FCarregando = false;
    // Setting the texts runs the change handling once, as typing would.
    if (!BtnEd_Cliente->text().isEmpty())
        clienteAlterado(false);
    if (!BtnEd_PedidoNew->text().isEmpty() || !BtnEd_Nota->text().isEmpty() || !BtnEd_Conta->text().isEmpty())
        pedidoAlterado();
    FCarregando = true;
    for (const auto &[e, v] : valores)
        SairLink(e);
    const bool diaInteiro = TAgendaRegras::DiaInteiro(FEvento.Start, FEvento.Finish);
    cbAllDayEvent->setChecked(diaInteiro);
    teStart->setTime(FEvento.Start.time());
    teEnd->setTime(FEvento.Finish.time());
    deStart->setDate(FEvento.Start.date());
    deEnd->setDate(diaInteiro ? FEvento.Finish.date().addDays(-1) : FEvento.Finish.date());
    if (novo)
        FEvento.State = 0;
    icbShowTimeAs->setCurrentIndex(FEvento.State.isNull() ? -1 : FEvento.State.toInt());
    teLocation->setText(FEvento.Location);
    Btn_Mapa->setVisible(!FEvento.Latitude.isNull() || !FEvento.Longitude.isNull());
    FModificado = false;
    for (auto *e : findChildren<nx::widgets::ButtonEdit *>())
        e->setProperty("modificado", false);
    FCarregando = false;
    habilitar();
}

void TfCustomEventEditor::habilitar()
{
    for (QWidget *w : {static_cast<QWidget *>(BtnEd_Cliente), static_cast<QWidget *>(BtnEd_Categoria),
                       static_cast<QWidget *>(BtnEd_Funcionario), static_cast<QWidget *>(BtnEd_PedidoNew),
                       static_cast<QWidget *>(Lbl_PedidoNew), static_cast<QWidget *>(BtnEd_Nota),
                       static_cast<QWidget *>(Lbl_Nota), static_cast<QWidget *>(BtnEd_Conta),
                       static_cast<QWidget *>(Lbl_Conta), static_cast<QWidget *>(meMessage)})
        w->setEnabled(!FReadOnly);
    for (QWidget *w : {static_cast<QWidget *>(teSubject), static_cast<QWidget *>(teLocation),
                       static_cast<QWidget *>(deStart), static_cast<QWidget *>(deEnd),
                       static_cast<QWidget *>(teStart), static_cast<QWidget *>(teEnd),
                       static_cast<QWidget *>(cbAllDayEvent), static_cast<QWidget *>(icbShowTimeAs),
                       static_cast<QWidget *>(btnOk)})
        w->setEnabled(!FReadOnly);
}

void TfCustomEventEditor::atualizarSufixos()
{
    const QString sufixo = TAgendaRegras::Sufixo(texto(BtnEd_PedidoNew), texto(BtnEd_Nota), texto(BtnEd_Conta));
    teSubject->setText(TAgendaRegras::ComSufixo(teSubject->text(), sufixo));
    const bool carregando = FCarregando;
    FCarregando = true;
    meMessage->setPlainText(TAgendaRegras::ComSufixo(meMessage->toPlainText(), sufixo));
    FCarregando = carregando;
}

void TfCustomEventEditor::clienteAlterado(bool pSoVazios)
{
    const QVariant cliente = texto(BtnEd_Cliente);
    if (cliente.isNull())
        return;
    const std::pair<QLineEdit *, QVariant> valores[] = {
        {teLocation, TAgendaRegras::Lookup(QStringLiteral("CADASTRO_ENDERECO"), QStringLiteral("CONTATO"), cliente,
                                           QStringLiteral("FK_CADASTRO"), QStringLiteral("TIPO_ENDERECO = 0"))},
        {teTelefone, TAgendaRegras::Lookup(QStringLiteral("CADASTRO_ENDERECO"), QStringLiteral("FONE"), cliente,
                                           QStringLiteral("FK_CADASTRO"), QStringLiteral("TIPO_ENDERECO = 0"))},
        {teEmail, TAgendaRegras::Lookup(QStringLiteral("CADASTRO"), QStringLiteral("E_MAIL"), cliente)},
    };
    for (const auto &[e, v] : valores)
        if (!v.isNull() && (!pSoVazios || e->text().trimmed().isEmpty()))
            e->setText(v.toString());
}

void TfCustomEventEditor::pedidoAlterado()
{
    atualizarSufixos();
    const QVariant cliente = TAgendaRegras::Lookup(QStringLiteral("PEDIDO"), QStringLiteral("FK_CADASTRO"),
                                                   texto(BtnEd_PedidoNew));
    if (cliente.isNull())
        return;
    if (BtnEd_Cliente->text().trimmed().isEmpty()) {
        const bool carregando = FCarregando;
        FCarregando = true;
        BtnEd_Cliente->setText(cliente.toString());
        FCarregando = carregando;
        SairLink(BtnEd_Cliente);
    }
    clienteAlterado(true);
}

void TfCustomEventEditor::SairLink(nx::widgets::ButtonEdit *e)
{
    QLabel *rotulo = nullptr;
    QVariant v;
    QString prefixo;
    const QVariant id = texto(e);
    if (e == BtnEd_Cliente) {
        rotulo = Lbl_Cliente;
        v = TAgendaRegras::Lookup(QStringLiteral("CADASTRO"), QStringLiteral("FANTASIA"), id);
    } else if (e == BtnEd_Categoria) {
        rotulo = Lbl_Categoria;
        v = TAgendaRegras::Lookup(QStringLiteral("AGENDA_CATEGORIA"), QStringLiteral("DESCRICAO"), id);
    } else if (e == BtnEd_Funcionario) {
        rotulo = Lbl_Funcionario;
        v = TAgendaRegras::Lookup(QStringLiteral("CADASTRO"), QStringLiteral("FANTASIA"), id, QStringLiteral("ID"),
                                  QStringLiteral("CHK_FUNCIONARIO = 'S' "));
    } else if (e == BtnEd_PedidoNew) {
        rotulo = Lbl_PedidoNew;
        prefixo = QStringLiteral("NRO PEDIDO: ");
        v = TAgendaRegras::Lookup(QStringLiteral("PEDIDO"), QStringLiteral("NRO_PEDIDO"), id);
    } else if (e == BtnEd_Nota) {
        rotulo = Lbl_Nota;
        prefixo = QStringLiteral("NRO NOTA: ");
        v = TAgendaRegras::Lookup(QStringLiteral("NOTA_FISCAL"), QStringLiteral("NRO_NOTA"), id);
    } else {
        rotulo = Lbl_Conta;
        prefixo = QStringLiteral("DOCUMENTO: ");
        v = TAgendaRegras::Lookup(QStringLiteral("CONTA"), QStringLiteral("DOCUMENTO"), id);
    }
    if (v.isNull()) {
        rotulo->setText(e == BtnEd_Funcionario ? kDicaFuncionario : QString());
        if (!e->text().isEmpty())
            e->clear();
    } else {
        rotulo->setText(prefixo + v.toString());
    }
}

void TfCustomEventEditor::Pesquisar(nx::widgets::ButtonEdit *e)
{
    if (FReadOnly || !Consultar())
        return;
    const QString tipo = e == BtnEd_Cliente ? QStringLiteral("CLIENTE")
                       : e == BtnEd_Categoria ? QStringLiteral("CATEGORIA")
                                              : QStringLiteral("FUNCIONARIO");
    const QVariant v = Consultar()(tipo);
    if (v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty() || v.toString() == QLatin1String("0"))
        return;
    e->setText(v.toString());
    SairLink(e);
    if (e->hasFocus())
        focusNextChild();
}

void TfCustomEventEditor::Aplicar()
{
    TAgendaEvento e = FEvento;
    e.FK_FUNCIONARIO = texto(BtnEd_Funcionario);
    e.FK_CADASTRO = texto(BtnEd_Cliente);
    e.FK_CATEGORIA = texto(BtnEd_Categoria);
    e.FK_PEDIDO = texto(BtnEd_PedidoNew);
    e.FK_NOTA_FISCAL = texto(BtnEd_Nota);
    e.FK_CONTA = texto(BtnEd_Conta);
    e.State = icbShowTimeAs->currentIndex() < 0 ? QVariant() : QVariant(icbShowTimeAs->currentIndex());
    TAgendaRegras::Validar(e);
    e.Caption = teSubject->text();
    if (cbAllDayEvent->isChecked()) {
        e.Start = QDateTime(deStart->date(), QTime(0, 0));
        e.Finish = QDateTime(deEnd->date().addDays(1), QTime(0, 0));
    } else {
        e.Start = QDateTime(deStart->date(), teStart->time());
        e.Finish = QDateTime(deEnd->date(), teEnd->time());
    }
    e.Observacao = meMessage->toPlainText();
    e.Location = teLocation->text();
    FEvento = e;
}

void TfCustomEventEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    btnDelete->setVisible(FEvento.ID > 0 && !FReadOnly);
}

void TfCustomEventEditor::Excluir()
{
    if (FEvento.ID <= 0 || FReadOnly)
        return;
    if (!TPF_Mensagem::Confirmacao(QStringLiteral("Deseja excluir este agendamento?"), false))
        return;
    if (OnExcluir)
        OnExcluir(FEvento);
    else
        TAgendaRegras::Excluir(FEvento.ID);
    FModificado = false;
    accept();
}

void TfCustomEventEditor::Gravar()
{
    Aplicar();
    if (OnGravar)
        OnGravar(FEvento);
    else
        TAgendaRegras::Gravar(FEvento);
    FModificado = false;
    accept();
}

void TfCustomEventEditor::AbrirMapa()
{
    const QString arquivo =
        TAgendaRegras::PaginaMapa(FEvento, QDir(QDir::tempPath()).filePath(QStringLiteral("nolvex")));
    AbrirPagina()(arquivo);
}

void TfCustomEventEditor::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (meMessage->hasFocus())
            break;
        focusNextChild();
        return;
    case Qt::Key_Escape: btnCancel->click(); return;
    case Qt::Key_F9: btnCancel->click(); return;
    case Qt::Key_F10: btnOk->click(); return;
    case Qt::Key_F5:
        if (auto *e = qobject_cast<nx::widgets::ButtonEdit *>(focusWidget())) {
            Pesquisar(e);
            return;
        }
        break;
    default: break;
    }
    QDialog::keyPressEvent(event);
}

void TfCustomEventEditor::closeEvent(QCloseEvent *event)
{
    if (BtnEd_Cliente->text().trimmed().isEmpty())
        FModificado = false;
    QDialog::closeEvent(event);
}
