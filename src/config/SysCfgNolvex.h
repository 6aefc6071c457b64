#pragma once
// The logged-in user seen as an employee of the maker: the employee record
// linked to the user, its function and department, the user's level in a
// support department and the function's role. One tree for the whole run,
// filled only when its loader's Load is called.

#include <QString>

#include <memory>

// Stored as the ordinal; 255 when the user has none.
enum TSuporteDeptoGrau : int {
    TSprtDeptoGrau_Adm = 0,
    TSprtDeptoGrau_Grau1 = 1,
    TSprtDeptoGrau_Grau2 = 2,
    TSprtDeptoGrau_Grau3 = 3,
    TSprtDeptoGrau_Grau4 = 4,
    TSprtDeptoGrau_Grau5 = 5,
    TSprtDeptoGrau_Grau6 = 6,
};

enum TCargoTipo : int {
    CarTp_Administrativo = 0,
    CarTp_Suporte = 1,
    CarTp_Programador = 2,
    CarTp_Fiscal = 3,
    CarTp_Representante = 4,
    CarTp_Teste = 5,
    CarTp_SuporteSP = 6,
    CarTp_Suporte2 = 7,
    CarTp_Suporte3 = 8,
    CarTp_Requisitos = 9,
};

// The value of Grau and Cargo for a user without one.
inline constexpr int SysCfgNolvexSemValor = 255;

class TSysCfgNolvexGeral {};

class TSysCfgNolvexUsuario {
public:
    int UsuarioID = 0;
    QString UsuarioNome;
    int FuncionarioID = 0;
    QString FuncionarioNome;
    int FuncaoID = 0;
    QString FuncaoNome;
    int DepartamentoID = 0;
    QString DepartamentoNome;
    TSuporteDeptoGrau Grau = TSuporteDeptoGrau(SysCfgNolvexSemValor);
    TCargoTipo Cargo = TCargoTipo(SysCfgNolvexSemValor);
};

class TSysCfgNolvex {
public:
    TSysCfgNolvexGeral *Geral() const { return FGeral.get(); }
    TSysCfgNolvexUsuario *Usuario() const { return FUsuario.get(); }

private:
    std::unique_ptr<TSysCfgNolvexGeral> FGeral = std::make_unique<TSysCfgNolvexGeral>();
    std::unique_ptr<TSysCfgNolvexUsuario> FUsuario = std::make_unique<TSysCfgNolvexUsuario>();
};
