#pragma once
// The dashboard cards of a customer and the controller that loads them.
//
// Every card is one row of a table: its frame class name, its title, the
// loading group it belongs to, how it shows its figure (a value, a bar
// chart or a ranked list) and the statement that computes it for a
// customer and a company (0: every company). The controller keeps the
// cards in three groups; a reload runs each group on a thread of its own,
// with its own connection, and hands every figure back to the screen
// thread. A reload is refused while any group is still loading.

#include "data/AbsDataBase.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>

class QLabel;
class QThread;
class QVBoxLayout;

enum class TDashTipo { Valor, Grafico, Lista };
enum class TDashFormato { Moeda, Inteiro, Pontos, Data };

struct TDashCardDef {
    const char *Classe;
    const char *Titulo;
    int Grupo; // 0, 1 or 2
    TDashTipo Tipo;
    TDashFormato Formato;
    // Parameters :CLIENTE and :EMPRESA. A value card reads the first column
    // of the first row; a chart or list card reads label and value of each
    // row.
    const char *SQL;
};

struct TDashResultado {
    QVariant Valor;
    QList<QPair<QString, double>> Serie;
    QString Erro;
};

// The fourteen cards, in the order the summary adds them.
const QList<TDashCardDef> &CardsDashCliente();
// The card of a frame class name; null when none.
const TDashCardDef *CardDashCliente(const QString &pClasse);

class TFrm_DashCliente : public QFrame {
    Q_OBJECT
public:
    TFrm_DashCliente(const TDashCardDef &pDef, QWidget *pPai = nullptr);

    const TDashCardDef &Def() const { return FDef; }
    int Grupo() const { return FDef.Grupo; }
    // Computes the figure on the given connection (any thread).
    static TDashResultado Calcular(const TDashCardDef &pDef, TAbsDataBase &pBanco, int pCadastro, int pEmpresa);
    // Shows a figure (screen thread).
    void Mostrar(const TDashResultado &pResultado);
    // The text a value card shows.
    static QString Texto(const TDashCardDef &pDef, const QVariant &pValor);

    QLabel *Lbl_Titulo = nullptr;
    QLabel *Lbl_Valor = nullptr;
    QWidget *Conteudo = nullptr;

private:
    TDashCardDef FDef;
    QVBoxLayout *FCorpo = nullptr;
};

class TOtr_DashboardCadastroItemControllerFMX : public QObject {
    Q_OBJECT
public:
    explicit TOtr_DashboardCadastroItemControllerFMX(QObject *AOwner = nullptr);
    ~TOtr_DashboardCadastroItemControllerFMX() override;

    void Add(TFrm_DashCliente *pFrame);
    void clearFrames();
    // Reloads every card for the customer and company when no group is
    // loading; false when refused.
    bool Reload(bool pForce, int pCadastro, int pEmpresa);
    bool isLoading() const;

signals:
    // Every group finished its reload.
    void Carregado();

private:
    void grupoTerminou(int pGrupo);

    std::array<QList<QPointer<TFrm_DashCliente>>, 3> FGrupos;
    std::array<bool, 3> FCarregando{false, false, false};
    QList<QPointer<QThread>> FThreads;
};
