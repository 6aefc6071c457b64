#pragma once
// The logged-in user seen as an employee of the maker: the employee record
// linked to the user, its function and department, the user's level in a
// support department and the function's role (stored as ordinals). One
// tree for the whole run, filled only when its loader's Load is called.

#include "common/TipoComumCadastro.h"

#include <QString>

#include <memory>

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
