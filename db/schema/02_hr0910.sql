-- Personnel schema: masters, employees, attendance, monthly inputs and salary.
-- It is the program's default database; this file still names it everywhere so it
-- runs without one. Loaded once, by scripts/db install, into a server without the schema: a
-- table that is there already stops it, so it never replaces rows. Later changes of the schema
-- are db/upgrade steps.
--
-- Conventions: text columns are NOT NULL DEFAULT '' because writers leave columns
-- out and readers test ='' / <>''; amounts are DOUBLE (never DECIMAL), so the
-- server's ROUND of a sum rounds half to even; audit dates and times are text.

CREATE DATABASE IF NOT EXISTS `hr0910` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
ALTER DATABASE `hr0910` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;

-- Counters of codes and serials. Rows are loaded beforehand; the program reads a
-- row and moves no_value on inside the save that uses the code.
CREATE TABLE `hr0910`.`numbersetup` (
    `no_id`    VARCHAR(30) NOT NULL,
    `no_value` VARCHAR(30) NOT NULL DEFAULT '',
    PRIMARY KEY (`no_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Code-and-name masters. Readers find a row by its code alone; department and
-- designation codes carry the company, so they stay unique across companies.
CREATE TABLE `hr0910`.`hr_department` (
    `unit_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `dept_code`     VARCHAR(20)  NOT NULL,
    `dept_name`     VARCHAR(100) NOT NULL DEFAULT '',
    `created_by`    INT          NULL DEFAULT NULL,
    `created_date`  VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`   INT          NULL DEFAULT NULL,
    `modified_date` VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time` VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`dept_code`),
    KEY `ix_department_comp_name` (`comp_code`, `dept_name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_emp_group` (
    `unit_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `group_code`    VARCHAR(20)  NOT NULL,
    `group_name`    VARCHAR(100) NOT NULL DEFAULT '',
    `created_by`    INT          NULL DEFAULT NULL,
    `created_date`  VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`   INT          NULL DEFAULT NULL,
    `modified_date` VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time` VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`group_code`),
    KEY `ix_emp_group_comp_name` (`comp_code`, `group_name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_class` (
    `unit_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `class_code`    VARCHAR(20)  NOT NULL,
    `class_name`    VARCHAR(100) NOT NULL DEFAULT '',
    `created_by`    INT          NULL DEFAULT NULL,
    `created_date`  VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`   INT          NULL DEFAULT NULL,
    `modified_date` VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time` VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`class_code`),
    KEY `ix_class_comp_name` (`comp_code`, `class_name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_sal_add` (
    `unit_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `add_code`      VARCHAR(20)  NOT NULL,
    `add_name`      VARCHAR(100) NOT NULL DEFAULT '',
    `created_by`    INT          NULL DEFAULT NULL,
    `created_date`  VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`   INT          NULL DEFAULT NULL,
    `modified_date` VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time` VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`add_code`),
    KEY `ix_sal_add_comp_name` (`comp_code`, `add_name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_sal_ded` (
    `unit_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `ded_code`      VARCHAR(20)  NOT NULL,
    `ded_name`      VARCHAR(100) NOT NULL DEFAULT '',
    `created_by`    INT          NULL DEFAULT NULL,
    `created_date`  VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`   INT          NULL DEFAULT NULL,
    `modified_date` VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time` VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`ded_code`),
    KEY `ix_sal_ded_comp_name` (`comp_code`, `ded_name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_designation` (
    `unit_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `desig_code`    VARCHAR(20)  NOT NULL,
    `desig_name`    VARCHAR(100) NOT NULL DEFAULT '',
    `created_by`    INT          NULL DEFAULT NULL,
    `created_date`  VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`   INT          NULL DEFAULT NULL,
    `modified_date` VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time` VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`desig_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Employees keep the blood group's name, not its code.
CREATE TABLE `hr0910`.`hr_bloodgroup` (
    `unit_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `group_code`    VARCHAR(20)  NOT NULL,
    `group_name`    VARCHAR(100) NOT NULL DEFAULT '',
    `created_by`    INT          NULL DEFAULT NULL,
    `created_date`  VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`   INT          NULL DEFAULT NULL,
    `modified_date` VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time` VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`group_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One list for the whole organisation; L0001-L0008 are tested by value.
-- leave_visible 0 = offered by the leave-type lookup, so new types are offered.
CREATE TABLE `hr0910`.`hr_leavemaster` (
    `unit_code`        VARCHAR(10)  NOT NULL DEFAULT '',
    `leave_code`       VARCHAR(10)  NOT NULL,
    `leave_name`       VARCHAR(100) NOT NULL DEFAULT '',
    `leave_short_code` VARCHAR(10)  NOT NULL DEFAULT '',
    `created_by`       INT          NULL DEFAULT NULL,
    `created_date`     VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`     VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`      INT          NULL DEFAULT NULL,
    `modified_date`    VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time`    VARCHAR(8)   NULL DEFAULT NULL,
    `leave_type`       VARCHAR(20)  NOT NULL DEFAULT '',
    `leave_visible`    TINYINT      NOT NULL DEFAULT 0,
    PRIMARY KEY (`leave_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The holiday test looks at the date alone, whatever the company.
CREATE TABLE `hr0910`.`hr_holiday_master` (
    `comp_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `holiday_code`  VARCHAR(20)  NOT NULL,
    `holiday_date`  DATE         NOT NULL,
    `holiday_desc`  VARCHAR(100) NOT NULL DEFAULT '',
    `created_by`    INT          NULL DEFAULT NULL,
    `created_date`  VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`   INT          NULL DEFAULT NULL,
    `modified_date` VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time` VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`holiday_code`),
    UNIQUE KEY `uq_holiday_comp_date` (`comp_code`, `holiday_date`),
    KEY `ix_holiday_date` (`holiday_date`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- No comp_code here: the payroll settings select comp_code unqualified over a
-- join with this table.
CREATE TABLE `hr0910`.`hr_emptype` (
    `unit_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `emp_type_code` VARCHAR(13)  NOT NULL,
    `emp_type_name` VARCHAR(100) NOT NULL DEFAULT '',
    `created_by`    INT          NULL DEFAULT NULL,
    `created_date`  VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`   INT          NULL DEFAULT NULL,
    `modified_date` VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time` VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`emp_type_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Pay heads. The window writes code, name, flag, unit, company and the created
-- audit only; the columns after the audit set are data kept by the administrator.
-- A head added by the window sorts last (priority 999) and has no split-up heading.
CREATE TABLE `hr0910`.`hr_otherallowance` (
    `unit_code`            VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`            VARCHAR(10)  NOT NULL DEFAULT '',
    `allowance_code`       VARCHAR(13)  NOT NULL,
    `allowance_name`       VARCHAR(100) NOT NULL DEFAULT '',
    `allowance_flag`       TINYINT      NOT NULL DEFAULT 0,
    `created_by`           INT          NULL DEFAULT NULL,
    `created_date`         VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`         VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`          INT          NULL DEFAULT NULL,
    `modified_date`        VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time`        VARCHAR(8)   NULL DEFAULT NULL,
    `allowance_sys_flag`   TINYINT      NOT NULL DEFAULT 0,
    `allowance_visible`    TINYINT      NOT NULL DEFAULT 0,
    `allowance_pf_flag`    TINYINT      NOT NULL DEFAULT 0,
    `allowance_priority`   INT          NOT NULL DEFAULT 999,
    `allowance_short_name` VARCHAR(20)  NOT NULL DEFAULT '',
    PRIMARY KEY (`allowance_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Shift times are text "hh:mm:ss AM", without a date.
CREATE TABLE `hr0910`.`hr_shift` (
    `unit_code`        VARCHAR(10)  NOT NULL DEFAULT '',
    `shift_code`       VARCHAR(20)  NOT NULL,
    `shift_name`       VARCHAR(100) NOT NULL DEFAULT '',
    `shift_work_hours` DOUBLE       NOT NULL DEFAULT 0,
    `shift_start_time` VARCHAR(11)  NOT NULL DEFAULT '',
    `shift_end_time`   VARCHAR(11)  NOT NULL DEFAULT '',
    `created_by`       INT          NULL DEFAULT NULL,
    `created_date`     VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`     VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`shift_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Payroll settings, one row per unit and company; the window only updates them.
CREATE TABLE `hr0910`.`hr_master` (
    `unit_code`          VARCHAR(10) NOT NULL,
    `comp_code`          VARCHAR(10) NOT NULL,
    `master_PF`          DOUBLE      NOT NULL DEFAULT 0,
    `master_ESI`         DOUBLE      NOT NULL DEFAULT 0,
    `master_ESI_EMP`     DOUBLE      NOT NULL DEFAULT 0,
    `master_MA`          DOUBLE      NOT NULL DEFAULT 0,
    `master_PF_LIMIT`    DOUBLE      NOT NULL DEFAULT 0,
    `master_NSA`         DOUBLE      NOT NULL DEFAULT 0,
    `master_HRA`         DOUBLE      NOT NULL DEFAULT 0,
    `master_TA`          DOUBLE      NOT NULL DEFAULT 0,
    `master_HA`          DOUBLE      NOT NULL DEFAULT 0,
    `master_VP`          DOUBLE      NOT NULL DEFAULT 0,
    `master_RON`         DOUBLE      NOT NULL DEFAULT 0,
    `master_CPI_Last`    DOUBLE      NOT NULL DEFAULT 0,
    `master_CPI_Current` DOUBLE      NOT NULL DEFAULT 0,
    `master_RAI`         DOUBLE      NOT NULL DEFAULT 0,
    `master_VDA_INC`     DOUBLE      NOT NULL DEFAULT 0,
    PRIMARY KEY (`unit_code`, `comp_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- A company's standing additions (emp_dr) and deductions (emp_cr); replaced as a
-- whole by the payroll-settings save.
CREATE TABLE `hr0910`.`hr_emp_bulk_update` (
    `unit_code`          VARCHAR(10) NOT NULL DEFAULT '',
    `comp_code`          VARCHAR(10) NOT NULL DEFAULT '',
    `emp_allowance_code` VARCHAR(13) NOT NULL DEFAULT '',
    `emp_dr`             DOUBLE      NOT NULL DEFAULT 0,
    `emp_cr`             DOUBLE      NOT NULL DEFAULT 0,
    KEY `ix_bulk_update_comp` (`comp_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- No company or unit column, for the same reason as hr_emptype.
CREATE TABLE `hr0910`.`hr_ot_settings` (
    `ot_dept_code`  VARCHAR(20) NOT NULL,
    `ot_hours`      DOUBLE      NOT NULL DEFAULT 0,
    `created_by`    INT         NULL DEFAULT NULL,
    `created_date`  VARCHAR(10) NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)  NULL DEFAULT NULL,
    `modified_by`   INT         NULL DEFAULT NULL,
    `modified_date` VARCHAR(10) NULL DEFAULT NULL,
    `modified_time` VARCHAR(8)  NULL DEFAULT NULL,
    PRIMARY KEY (`ot_dept_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The run picks the slab by hr_slab_from over the rows of its own company.
CREATE TABLE `hr0910`.`hr_da_slabs` (
    `comp_code`    VARCHAR(10) NOT NULL,
    `hr_slab`      INT         NOT NULL,
    `hr_slab_from` DOUBLE      NOT NULL DEFAULT 0,
    `hr_slab_to`   DOUBLE      NOT NULL DEFAULT 0,
    `hr_per1`      DOUBLE      NOT NULL DEFAULT 0,
    `hr_per2`      DOUBLE      NOT NULL DEFAULT 0,
    `hr_bp1`       DOUBLE      NOT NULL DEFAULT 0,
    PRIMARY KEY (`comp_code`, `hr_slab`),
    KEY `ix_da_slabs_from` (`hr_slab_from`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- No company column: it is read through the department's comp_code.
CREATE TABLE `hr0910`.`hr_leave_settings` (
    `leave_emp_type`  VARCHAR(13) NOT NULL,
    `leave_dept_code` VARCHAR(20) NOT NULL,
    `leave_casual`    DOUBLE      NOT NULL DEFAULT 0,
    `leave_earned`    DOUBLE      NOT NULL DEFAULT 0,
    `leave_carry`     DOUBLE      NOT NULL DEFAULT 0,
    PRIMARY KEY (`leave_emp_type`, `leave_dept_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Pay scales; the salary run finds a scale by its code alone. The cancel flag is
-- never written and must default to 0 so new scales are offered.
CREATE TABLE `hr0910`.`hr_sal_scale` (
    `unit_code`         VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`         VARCHAR(10)  NOT NULL DEFAULT '',
    `scale_code`        VARCHAR(20)  NOT NULL,
    `scale_bp1`         DOUBLE       NOT NULL DEFAULT 0,
    `scale_inc1`        DOUBLE       NOT NULL DEFAULT 0,
    `scale_bp2`         DOUBLE       NOT NULL DEFAULT 0,
    `scale_inc2`        DOUBLE       NOT NULL DEFAULT 0,
    `scale_bp3`         DOUBLE       NOT NULL DEFAULT 0,
    `scale_inc3`        DOUBLE       NOT NULL DEFAULT 0,
    `scale_bp4`         DOUBLE       NOT NULL DEFAULT 0,
    `scale_inc4`        DOUBLE       NOT NULL DEFAULT 0,
    `scale_bp5`         DOUBLE       NOT NULL DEFAULT 0,
    `scale_name`        VARCHAR(100) NOT NULL DEFAULT '',
    `created_by`        INT          NULL DEFAULT NULL,
    `created_date`      VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`      VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`       INT          NULL DEFAULT NULL,
    `modified_date`     VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time`     VARCHAR(8)   NULL DEFAULT NULL,
    `scale_cancel_flag` TINYINT      NOT NULL DEFAULT 0,
    PRIMARY KEY (`scale_code`),
    KEY `ix_sal_scale_comp_name` (`comp_code`, `scale_name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Two kinds of row share this table:
--  * HRA % of a scale in a unit (scale window): sal_* filled, unit_code and value NULL;
--  * HRA % of a unit and company (QM/QN runs): unit_code and value filled, sal_* NULL.
-- Each reader's conditions only ever match its own kind. unit_code also exists in
-- unitmaster, so the scale window must qualify it in its join.
CREATE TABLE `hr0910`.`hr_hra` (
    `comp_code`      VARCHAR(10) NOT NULL DEFAULT '',
    `sal_scale_code` VARCHAR(20) NULL DEFAULT NULL,
    `sal_unit_code`  VARCHAR(10) NULL DEFAULT NULL,
    `sal_hra_amt`    DOUBLE      NULL DEFAULT NULL,
    `unit_code`      VARCHAR(10) NULL DEFAULT NULL,
    `value`          DOUBLE      NULL DEFAULT NULL,
    KEY `ix_hra_scale` (`sal_scale_code`),
    KEY `ix_hra_unit_comp` (`unit_code`, `comp_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_cca` (
    `comp_code`      VARCHAR(10) NOT NULL DEFAULT '',
    `sal_scale_code` VARCHAR(20) NOT NULL DEFAULT '',
    `sal_unit_code`  VARCHAR(10) NOT NULL DEFAULT '',
    `sal_cca_amt`    DOUBLE      NOT NULL DEFAULT 0,
    KEY `ix_cca_scale_unit` (`sal_scale_code`, `sal_unit_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- HRA % of the general companies' scales per unit (general run).
CREATE TABLE `hr0910`.`hr_hra_old` (
    `sal_scale_code` VARCHAR(20) NOT NULL DEFAULT '',
    `sal_unit_code`  VARCHAR(10) NOT NULL DEFAULT '',
    `sal_hra_amt`    DOUBLE      NULL DEFAULT NULL,
    KEY `ix_hra_old_scale_unit` (`sal_scale_code`, `sal_unit_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_transallow` (
    `unit_code` VARCHAR(10) NOT NULL,
    `comp_code` VARCHAR(10) NOT NULL,
    `value`     DOUBLE      NOT NULL DEFAULT 0,
    PRIMARY KEY (`unit_code`, `comp_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Wage-board scales of QM and QN; scale_max 0 = no cap.
CREATE TABLE `hr0910`.`hr_sal_scale_zaredevod` (
    `comp_code`         VARCHAR(10)  NOT NULL DEFAULT '',
    `scale_code`        VARCHAR(20)  NOT NULL,
    `scale_name`        VARCHAR(100) NOT NULL DEFAULT '',
    `scale_cancel_flag` TINYINT      NOT NULL DEFAULT 0,
    `scale_max`         DOUBLE       NOT NULL DEFAULT 0,
    PRIMARY KEY (`scale_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Night-allowance tiers, paid in ns_code order.
CREATE TABLE `hr0910`.`hr_night_settings` (
    `ns_emp_type`   VARCHAR(13) NOT NULL,
    `ns_class_code` VARCHAR(20) NOT NULL,
    `ns_code`       VARCHAR(20) NOT NULL,
    `ns_day2`       DOUBLE      NOT NULL DEFAULT 0,
    `ns_amount`     DOUBLE      NOT NULL DEFAULT 0,
    PRIMARY KEY (`ns_emp_type`, `ns_class_code`, `ns_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_night_settings_zaredevod` (
    `ns_emp_type` VARCHAR(13) NOT NULL,
    `ns_code`     VARCHAR(20) NOT NULL,
    `ns_amount`   DOUBLE      NOT NULL DEFAULT 0,
    PRIMARY KEY (`ns_emp_type`, `ns_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Employees. The first 72 columns are in the order of the employee insert; the
-- rest are written by other windows. Serials stay within 13 characters because
-- the attendance station and fill-in run store only the first 13.
CREATE TABLE `hr0910`.`hr_employee` (
    `unit_code`                 VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`                 VARCHAR(10)  NOT NULL DEFAULT '',
    `emp_slno`                  VARCHAR(20)  NOT NULL,
    `emp_name`                  VARCHAR(100) NOT NULL DEFAULT '',
    `emp_code_char`             VARCHAR(10)  NOT NULL DEFAULT '',
    `emp_code`                  VARCHAR(10)  NOT NULL DEFAULT '',
    `emp_dept_code`             VARCHAR(20)  NOT NULL DEFAULT '',
    `emp_desig_code`            VARCHAR(20)  NOT NULL DEFAULT '',
    `emp_gender`                TINYINT      NOT NULL DEFAULT -1,
    `emp_blood_group`           VARCHAR(100) NOT NULL DEFAULT '',
    `emp_class_code`            VARCHAR(20)  NOT NULL DEFAULT '',
    `emp_sal_code`              VARCHAR(20)  NOT NULL DEFAULT '',
    `emp_scale_date`            DATE         NULL DEFAULT NULL,
    `emp_worktime_code`         VARCHAR(20)  NOT NULL DEFAULT '',
    `emp_cat_code`              VARCHAR(4)   NOT NULL DEFAULT '-1',
    `emp_group_code`            VARCHAR(20)  NOT NULL DEFAULT '',
    `emp_doj`                   DATE         NULL DEFAULT NULL,
    `emp_dob`                   DATE         NULL DEFAULT NULL,
    `emp_address`               VARCHAR(150) NOT NULL DEFAULT '',
    `emp_address2`              VARCHAR(150) NOT NULL DEFAULT '',
    `emp_address3`              VARCHAR(150) NOT NULL DEFAULT '',
    `emp_pin`                   VARCHAR(10)  NOT NULL DEFAULT '',
    `emp_phone`                 VARCHAR(30)  NOT NULL DEFAULT '',
    `emp_mobile`                VARCHAR(30)  NOT NULL DEFAULT '',
    `emp_p_address`             VARCHAR(150) NOT NULL DEFAULT '',
    `emp_p_address2`            VARCHAR(150) NOT NULL DEFAULT '',
    `emp_p_address3`            VARCHAR(150) NOT NULL DEFAULT '',
    `emp_p_pin`                 VARCHAR(10)  NOT NULL DEFAULT '',
    `emp_p_phone`               VARCHAR(30)  NOT NULL DEFAULT '',
    `emp_p_mobile`              VARCHAR(30)  NOT NULL DEFAULT '',
    `emp_type`                  VARCHAR(13)  NOT NULL DEFAULT '',
    `emp_mail`                  VARCHAR(100) NOT NULL DEFAULT '',
    `emp_alt_mail`              VARCHAR(100) NOT NULL DEFAULT '',
    `emp_m_status`              TINYINT      NOT NULL DEFAULT -1,
    `emp_unit_code`             VARCHAR(10)  NOT NULL DEFAULT '',
    `emp_flag`                  TINYINT      NOT NULL DEFAULT 0,
    `emp_disable`               TINYINT      NOT NULL DEFAULT 0,
    `emp_product_code`          VARCHAR(10)  NOT NULL DEFAULT '',
    `emp_father_name`           VARCHAR(100) NOT NULL DEFAULT '',
    `emp_mother_name`           VARCHAR(100) NOT NULL DEFAULT '',
    `emp_spouse_name`           VARCHAR(100) NOT NULL DEFAULT '',
    `emp_child1`                VARCHAR(100) NOT NULL DEFAULT '',
    `emp_child2`                VARCHAR(100) NOT NULL DEFAULT '',
    `emp_child3`                VARCHAR(100) NOT NULL DEFAULT '',
    `emp_e_name`                VARCHAR(100) NOT NULL DEFAULT '',
    `emp_e_relation`            VARCHAR(50)  NOT NULL DEFAULT '',
    `emp_e_address`             VARCHAR(150) NOT NULL DEFAULT '',
    `emp_e_phone`               VARCHAR(30)  NOT NULL DEFAULT '',
    `emp_e_mobile`              VARCHAR(30)  NOT NULL DEFAULT '',
    `emp_pan`                   VARCHAR(20)  NOT NULL DEFAULT '',
    `emp_pf`                    VARCHAR(30)  NOT NULL DEFAULT '',
    `emp_esi`                   VARCHAR(30)  NOT NULL DEFAULT '',
    `emp_bank`                  VARCHAR(30)  NOT NULL DEFAULT '',
    `emp_add_pf_flag`           TINYINT      NOT NULL DEFAULT 0,
    `emp_add_pf_rate`           DOUBLE       NOT NULL DEFAULT 0,
    `emp_pension`               TINYINT      NOT NULL DEFAULT 0,
    `emp_pf_flag`               TINYINT      NOT NULL DEFAULT 0,
    `emp_pf_limit`              DOUBLE       NOT NULL DEFAULT 0,
    `emp_esi_flag`              TINYINT      NOT NULL DEFAULT 0,
    `emp_empr_esi_flag`         TINYINT      NOT NULL DEFAULT 0,
    `emp_da`                    DOUBLE       NOT NULL DEFAULT 0,
    `emp_basic`                 DOUBLE       NOT NULL DEFAULT 0,
    `emp_performance_allowance` DOUBLE       NOT NULL DEFAULT 0,
    `emp_interim_relief`        DOUBLE       NOT NULL DEFAULT 0,
    `emp_member_no`             VARCHAR(30)  NOT NULL DEFAULT '',
    `emp_off_day`               TINYINT      NOT NULL DEFAULT 0,
    `emp_off_status_date`       DATE         NULL DEFAULT NULL,
    `emp_wel_fund`              TINYINT      NOT NULL DEFAULT 0,
    `emp_lw_fund`               TINYINT      NOT NULL DEFAULT 0,
    `created_by`                INT          NULL DEFAULT NULL,
    `created_date`              VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`              VARCHAR(8)   NULL DEFAULT NULL,
    `emp_casual_leave`          DOUBLE       NOT NULL DEFAULT 0,
    `emp_earned_leave`          DOUBLE       NOT NULL DEFAULT 0,
    `emp_doe`                   DATE         NULL DEFAULT NULL,
    `emp_card_no`               VARCHAR(20)  NOT NULL DEFAULT '',
    `emp_essl_no`               INT          NULL DEFAULT NULL,
    `emp_old_bp`                DOUBLE       NOT NULL DEFAULT 0,
    `emp_pf_basic`              DOUBLE       NOT NULL DEFAULT 0,
    `modified_by`               INT          NULL DEFAULT NULL,
    `modified_date`             VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time`             VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`emp_slno`),
    KEY `ix_employee_code` (`comp_code`, `unit_code`, `emp_code_char`, `emp_code`),
    KEY `ix_employee_active` (`comp_code`, `emp_flag`, `emp_disable`),
    KEY `ix_employee_posting` (`emp_unit_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Exactly one row per employee (the attendance station inner-joins it).
CREATE TABLE `hr0910`.`hr_emp_det` (
    `emp_slno`   VARCHAR(20) NOT NULL,
    `emp_photo`  LONGBLOB    NOT NULL DEFAULT '',
    `emp_fp_val` LONGBLOB    NOT NULL DEFAULT '',
    PRIMARY KEY (`emp_slno`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_emp_qual` (
    `unit_code` VARCHAR(10)  NOT NULL DEFAULT '',
    `emp_slno`  VARCHAR(20)  NOT NULL DEFAULT '',
    `emp_qual`  VARCHAR(100) NOT NULL DEFAULT '',
    `emp_year`  VARCHAR(10)  NOT NULL DEFAULT '',
    `emp_uty`   VARCHAR(100) NOT NULL DEFAULT '',
    `qual_slno` INT          NOT NULL DEFAULT 0,
    KEY `ix_emp_qual_slno` (`emp_slno`, `qual_slno`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Standing monthly items of an employee. emp_end_date NULL = no end; a zero date
-- would stop the item, so writers store NULL for an empty cell.
CREATE TABLE `hr0910`.`hr_emp_otheradditions` (
    `unit_code`    VARCHAR(10) NOT NULL DEFAULT '',
    `comp_code`    VARCHAR(10) NOT NULL DEFAULT '',
    `emp_slno`     VARCHAR(20) NOT NULL DEFAULT '',
    `emp_add_code` VARCHAR(13) NOT NULL DEFAULT '',
    `emp_add_amt`  DOUBLE      NOT NULL DEFAULT 0,
    `emp_end_date` DATE        NULL DEFAULT NULL,
    `emp_add_slno` INT         NOT NULL DEFAULT 0,
    KEY `ix_emp_otheradditions_slno` (`emp_slno`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_emp_otherdeductions` (
    `unit_code`    VARCHAR(10) NOT NULL DEFAULT '',
    `comp_code`    VARCHAR(10) NOT NULL DEFAULT '',
    `emp_slno`     VARCHAR(20) NOT NULL DEFAULT '',
    `emp_ded_code` VARCHAR(13) NOT NULL DEFAULT '',
    `emp_ded_amt`  DOUBLE      NOT NULL DEFAULT 0,
    `emp_end_date` DATE        NULL DEFAULT NULL,
    `emp_ded_slno` INT         NOT NULL DEFAULT 0,
    KEY `ix_emp_otherdeductions_slno` (`emp_slno`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_emp_ser_history` (
    `unit_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `comment_slno`  VARCHAR(20)  NOT NULL,
    `comp_code`     VARCHAR(10)  NOT NULL DEFAULT '',
    `emp_slno`      VARCHAR(20)  NOT NULL DEFAULT '',
    `emp_comment`   VARCHAR(255) NOT NULL DEFAULT '',
    `emp_date`      DATE         NULL DEFAULT NULL,
    `created_by`    INT          NULL DEFAULT NULL,
    `created_date`  VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`   INT          NULL DEFAULT NULL,
    `modified_date` VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time` VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`comment_slno`),
    KEY `ix_ser_history_emp` (`emp_slno`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Attendance marks: a day without a row is a present, paid day; a day may hold
-- several rows (half days, a second sign-in); att_row numbers them as written. emp_att_type '' is
-- present, otherwise a leave-type code, stored in capitals. ix_attendance_type_date finds the
-- marks of one type over a period (the unpaid days counted for every employee of a run or
-- a report) without reading the present days.
CREATE TABLE `hr0910`.`hr_attendance` (
    `unit_code`       VARCHAR(10) NOT NULL DEFAULT '',
    `comp_code`       VARCHAR(10) NOT NULL DEFAULT '',
    `emp_slno`        VARCHAR(20) NOT NULL DEFAULT '',
    `emp_code`        VARCHAR(30) NOT NULL DEFAULT '',
    `emp_date`        DATE        NOT NULL,
    `emp_in_time`     VARCHAR(11) NOT NULL DEFAULT '',
    `emp_out_time`    VARCHAR(11) NOT NULL DEFAULT '',
    `emp_att_type`    VARCHAR(10) NOT NULL DEFAULT '',
    `emp_leave_code`  VARCHAR(20) NOT NULL DEFAULT '',
    `emp_sys_flag`    TINYINT     NOT NULL DEFAULT 0,
    `emp_cancel_flag` TINYINT     NOT NULL DEFAULT 0,
    -- The order in which the rows were written: a day's first row is its earliest.
    `att_row`         BIGINT      NOT NULL AUTO_INCREMENT,
    PRIMARY KEY (`att_row`),
    KEY `ix_attendance_emp_date` (`emp_slno`, `emp_date`),
    KEY `ix_attendance_leave` (`emp_leave_code`, `emp_slno`),
    KEY `ix_attendance_type_date` (`emp_att_type`, `emp_date`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Leave entries, never deleted; leave_code is the entry's serial within its company
-- (each company numbers its entries from its own counter).
CREATE TABLE `hr0910`.`hr_leave` (
    `unit_code`         VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`         VARCHAR(10)  NOT NULL DEFAULT '',
    `leave_code`        VARCHAR(20)  NOT NULL,
    `leave_entry_date`  DATE         NULL DEFAULT NULL,
    `leave_emp_code`    VARCHAR(30)  NOT NULL DEFAULT '',
    `leave_emp_slno`    VARCHAR(20)  NOT NULL DEFAULT '',
    `leave_type`        VARCHAR(10)  NOT NULL DEFAULT '',
    `leave_from`        DATE         NULL DEFAULT NULL,
    `leave_to`          DATE         NULL DEFAULT NULL,
    `leave_remarks`     VARCHAR(255) NOT NULL DEFAULT '',
    `leave_cancel_flag` TINYINT      NOT NULL DEFAULT 0,
    `created_by`        INT          NULL DEFAULT NULL,
    `created_date`      VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`      VARCHAR(8)   NULL DEFAULT NULL,
    UNIQUE KEY `uq_leave_code` (`comp_code`, `leave_code`),
    KEY `ix_leave_emp` (`leave_emp_slno`),
    KEY `ix_leave_entry_date` (`leave_entry_date`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_sal_deductions` (
    `unit_code`        VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`        VARCHAR(10)  NOT NULL DEFAULT '',
    `sal_ded_slno`     VARCHAR(20)  NOT NULL,
    `sal_ded_date`     DATE         NOT NULL,
    `sal_ded_emp_slno` VARCHAR(20)  NOT NULL DEFAULT '',
    `sal_ded_emp_code` VARCHAR(30)  NOT NULL DEFAULT '',
    `sal_ded_code`     VARCHAR(13)  NOT NULL DEFAULT '',
    `sal_ded_remarks`  VARCHAR(255) NOT NULL DEFAULT '',
    `sal_ded_amount`   DOUBLE       NOT NULL DEFAULT 0,
    `created_by`       INT          NULL DEFAULT NULL,
    `created_date`     VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`     VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`sal_ded_slno`),
    KEY `ix_sal_deductions_emp` (`sal_ded_emp_slno`, `comp_code`, `sal_ded_code`, `sal_ded_date`),
    KEY `ix_sal_deductions_comp_date` (`comp_code`, `sal_ded_date`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Dated additions and voucher payments share one counter; the pay head's
-- allowance_sys_flag tells them apart.
CREATE TABLE `hr0910`.`hr_sal_additions` (
    `unit_code`        VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`        VARCHAR(10)  NOT NULL DEFAULT '',
    `sal_add_slno`     VARCHAR(20)  NOT NULL,
    `sal_add_date`     DATE         NOT NULL,
    `sal_add_emp_slno` VARCHAR(20)  NOT NULL DEFAULT '',
    `sal_add_emp_code` VARCHAR(30)  NOT NULL DEFAULT '',
    `sal_add_code`     VARCHAR(13)  NOT NULL DEFAULT '',
    `sal_add_amount`   DOUBLE       NOT NULL DEFAULT 0,
    `sal_add_remarks`  VARCHAR(255) NOT NULL DEFAULT '',
    `created_by`       INT          NULL DEFAULT NULL,
    `created_date`     VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`     VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`      INT          NULL DEFAULT NULL,
    `modified_date`    VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time`    VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`sal_add_slno`),
    KEY `ix_sal_additions_emp` (`sal_add_emp_slno`, `comp_code`, `sal_add_code`, `sal_add_date`),
    KEY `ix_sal_additions_comp_date` (`comp_code`, `sal_add_date`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`hr_night_allowance` (
    `unit_code`      VARCHAR(10) NOT NULL DEFAULT '',
    `comp_code`      VARCHAR(10) NOT NULL DEFAULT '',
    `ns_slno`        VARCHAR(20) NOT NULL,
    `ns_entry_date`  DATE        NOT NULL,
    `ns_emp_code`    VARCHAR(30) NOT NULL DEFAULT '',
    `ns_emp_slno`    VARCHAR(20) NOT NULL DEFAULT '',
    `ns_days`        INT         NOT NULL DEFAULT 0,
    `ns_days_worked` INT         NOT NULL DEFAULT 0,
    `cancel_flag`    TINYINT     NOT NULL DEFAULT 0,
    `created_by`     INT         NULL DEFAULT NULL,
    `created_date`   VARCHAR(10) NULL DEFAULT NULL,
    `created_time`   VARCHAR(8)  NULL DEFAULT NULL,
    PRIMARY KEY (`ns_slno`),
    KEY `ix_night_allowance_emp` (`ns_emp_slno`, `ns_entry_date`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Bonus (OTH0000000041) and festival allowance (OTH0000000042); the salary run
-- does not read them.
CREATE TABLE `hr0910`.`hr_emp_bonus` (
    `bonus_code`         VARCHAR(20) NOT NULL,
    `unit_code`          VARCHAR(10) NOT NULL DEFAULT '',
    `comp_code`          VARCHAR(10) NOT NULL DEFAULT '',
    `emp_slno`           VARCHAR(20) NOT NULL DEFAULT '',
    `emp_code`           VARCHAR(30) NOT NULL DEFAULT '',
    `emp_date`           DATE        NOT NULL,
    `emp_allowance_code` VARCHAR(13) NOT NULL DEFAULT '',
    `emp_bonus`          DOUBLE      NOT NULL DEFAULT 0,
    `created_by`         INT         NULL DEFAULT NULL,
    `created_date`       VARCHAR(10) NULL DEFAULT NULL,
    `created_time`       VARCHAR(8)  NULL DEFAULT NULL,
    `modified_by`        INT         NULL DEFAULT NULL,
    `modified_date`      VARCHAR(10) NULL DEFAULT NULL,
    `modified_time`      VARCHAR(8)  NULL DEFAULT NULL,
    PRIMARY KEY (`bonus_code`),
    KEY `ix_emp_bonus_emp` (`emp_slno`, `comp_code`, `emp_allowance_code`, `emp_date`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One overtime entry per employee and day worked.
CREATE TABLE `hr0910`.`hr_emp_overtime` (
    `unit_code`     VARCHAR(10) NOT NULL DEFAULT '',
    `comp_code`     VARCHAR(10) NOT NULL DEFAULT '',
    `emp_ot_slno`   VARCHAR(20) NOT NULL,
    `emp_slno`      VARCHAR(20) NOT NULL DEFAULT '',
    `emp_code`      VARCHAR(30) NOT NULL DEFAULT '',
    `emp_date`      DATE        NOT NULL,
    `emp_ot_date`   DATE        NOT NULL,
    `emp_time_from` DATETIME    NULL DEFAULT NULL,
    `emp_time_to`   DATETIME    NULL DEFAULT NULL,
    `emp_hours`     DOUBLE      NOT NULL DEFAULT 0,
    `emp_max_hours` DOUBLE      NOT NULL DEFAULT 0,
    `created_by`    INT         NULL DEFAULT NULL,
    `created_date`  VARCHAR(10) NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)  NULL DEFAULT NULL,
    `modified_by`   INT         NULL DEFAULT NULL,
    `modified_date` VARCHAR(10) NULL DEFAULT NULL,
    `modified_time` VARCHAR(8)  NULL DEFAULT NULL,
    PRIMARY KEY (`emp_ot_slno`),
    UNIQUE KEY `uq_emp_overtime_day` (`emp_slno`, `emp_ot_date`),
    KEY `ix_emp_overtime_comp_date` (`comp_code`, `emp_date`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Finalize markers: "ADD", "DED", "NA" close a day of inputs, "SAL" a salary
-- period (entry_period "dd-MMM-yyyy To dd-MMM-yyyy"). created_date is "yyyy-mm-dd".
CREATE TABLE `hr0910`.`hr_finalize` (
    `unit_code`    VARCHAR(10) NOT NULL DEFAULT '',
    `comp_code`    VARCHAR(10) NOT NULL DEFAULT '',
    `entry_type`   VARCHAR(3)  NOT NULL DEFAULT '',
    `entry_date`   DATE        NOT NULL,
    `entry_period` VARCHAR(30) NULL DEFAULT NULL,
    `created_by`   INT         NULL DEFAULT NULL,
    `created_date` VARCHAR(10) NULL DEFAULT NULL,
    `created_time` VARCHAR(8)  NULL DEFAULT NULL,
    UNIQUE KEY `uq_finalize_marker` (`unit_code`, `comp_code`, `entry_type`, `entry_date`),
    KEY `ix_finalize_comp_type_date` (`comp_code`, `entry_type`, `entry_date`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Salary lines. Several lines may share employee, period, head and order, so
-- there is no key. emp_code is the displayed code (letters + number).
CREATE TABLE `hr0910`.`hr_emp_salary` (
    `unit_code`         VARCHAR(10)  NOT NULL DEFAULT '',
    `comp_code`         VARCHAR(10)  NOT NULL DEFAULT '',
    `emp_code`          VARCHAR(30)  NOT NULL DEFAULT '',
    `emp_slno`          VARCHAR(20)  NOT NULL DEFAULT '',
    `emp_sal_date_from` DATE         NOT NULL,
    `emp_sal_date_to`   DATE         NOT NULL,
    `emp_sal_dr`        DOUBLE       NOT NULL DEFAULT 0,
    `emp_sal_cr`        DOUBLE       NOT NULL DEFAULT 0,
    `emp_sal_type`      VARCHAR(13)  NOT NULL DEFAULT '',
    `emp_sal_slno`      DECIMAL(4,1) NOT NULL DEFAULT 0,
    `emp_sal_ad`        TINYINT      NOT NULL DEFAULT 0,
    `emp_LP_Full`       DOUBLE       NOT NULL DEFAULT 0,
    `emp_LP_Half`       DOUBLE       NOT NULL DEFAULT 0,
    `emp_cpi_cur`       DOUBLE       NOT NULL DEFAULT 0,
    `emp_cpi_last`      DOUBLE       NOT NULL DEFAULT 0,
    KEY `ix_emp_salary_emp_period` (`emp_slno`, `emp_sal_date_from`, `emp_sal_date_to`),
    KEY `ix_emp_salary_comp_period` (`comp_code`, `emp_sal_date_from`, `emp_sal_date_to`),
    KEY `ix_emp_salary_code_comp` (`emp_code`, `comp_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Classification of an employee in force for one run. Not unique on purpose:
-- rows posted from old runs can repeat a period.
CREATE TABLE `hr0910`.`hr_emp_sal_det` (
    `emp_slno`          VARCHAR(20) NOT NULL DEFAULT '',
    `emp_code`          VARCHAR(30) NOT NULL DEFAULT '',
    `emp_comp_code`     VARCHAR(10) NOT NULL DEFAULT '',
    `emp_desig_code`    VARCHAR(20) NOT NULL DEFAULT '',
    `emp_dept_code`     VARCHAR(20) NOT NULL DEFAULT '',
    `emp_unit_code`     VARCHAR(10) NOT NULL DEFAULT '',
    `emp_class_code`    VARCHAR(20) NOT NULL DEFAULT '',
    `emp_sal_code`      VARCHAR(20) NOT NULL DEFAULT '',
    `emp_cat_code`      VARCHAR(4)  NOT NULL DEFAULT '',
    `emp_group_code`    VARCHAR(20) NOT NULL DEFAULT '',
    `emp_type`          VARCHAR(13) NOT NULL DEFAULT '',
    `emp_pf_ac_no`      VARCHAR(30) NOT NULL DEFAULT '',
    `emp_bank_ac_no`    VARCHAR(30) NOT NULL DEFAULT '',
    `emp_esi_ac_no`     VARCHAR(30) NOT NULL DEFAULT '',
    `emp_sal_date_from` DATE        NOT NULL,
    `emp_sal_date_to`   DATE        NOT NULL,
    `emp_pf_flag`       TINYINT     NOT NULL DEFAULT 0,
    `emp_pf_limit`      DOUBLE      NOT NULL DEFAULT 0,
    `emp_add_pf_flag`   TINYINT     NOT NULL DEFAULT 0,
    `emp_add_pf_rate`   DOUBLE      NOT NULL DEFAULT 0,
    `emp_pension`       TINYINT     NOT NULL DEFAULT 0,
    `emp_esi_flag`      TINYINT     NOT NULL DEFAULT 0,
    `emp_empr_esi_flag` TINYINT     NOT NULL DEFAULT 0,
    KEY `ix_emp_sal_det_emp_period` (`emp_slno`, `emp_sal_date_from`, `emp_sal_date_to`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- What a salary run did to an employee's basic pay, one row per employee and run,
-- written with the period's snapshot. Deleting the run, or running the employee
-- again, undoes exactly this: basic_change '' (the run stored no pay), 'INCREMENT'
-- (a stage increment: taken off the pay as it then stands), 'RAISE' (a wage-board
-- raise: the pay goes back to basic_replaced while it is still basic_stored) or 'HELD'
-- (QM's held pay let go, basic_replaced 0: the pay was left as it was). Each restores
-- emp_old_bp to old_bp_before while it still holds basic_replaced: a pay corrected
-- since the run stays. comp_code is the company of the run, as on its lines.
CREATE TABLE `hr0910`.`hr_emp_sal_basic` (
    `basic_slno`        BIGINT      NOT NULL AUTO_INCREMENT,
    `emp_slno`          VARCHAR(20) NOT NULL DEFAULT '',
    `comp_code`         VARCHAR(10) NOT NULL DEFAULT '',
    `emp_sal_date_from` DATE        NOT NULL,
    `emp_sal_date_to`   DATE        NOT NULL,
    `basic_change`      VARCHAR(10) NOT NULL DEFAULT '',
    `basic_before`      DOUBLE      NOT NULL DEFAULT 0,
    `basic_stored`      DOUBLE      NOT NULL DEFAULT 0,
    `basic_replaced`    DOUBLE      NOT NULL DEFAULT 0,
    `old_bp_before`     DOUBLE      NOT NULL DEFAULT 0,
    PRIMARY KEY (`basic_slno`),
    KEY `ix_emp_sal_basic_emp_period` (`emp_slno`, `emp_sal_date_from`, `emp_sal_date_to`),
    KEY `ix_emp_sal_basic_comp_period` (`comp_code`, `emp_sal_date_from`, `emp_sal_date_to`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Written only by the salary-statement builder; nothing reads it.
CREATE TABLE `hr0910`.`hr_emp_sal_statement` (
    `unit_code`                 VARCHAR(10) NOT NULL DEFAULT '',
    `comp_code`                 VARCHAR(10) NOT NULL DEFAULT '',
    `emp_slno`                  VARCHAR(20) NOT NULL DEFAULT '',
    `emp_code`                  VARCHAR(10) NOT NULL DEFAULT '',
    `emp_date_from`             DATE        NULL DEFAULT NULL,
    `emp_date_to`               DATE        NULL DEFAULT NULL,
    `emp_basic`                 DOUBLE      NOT NULL DEFAULT 0,
    `emp_vda`                   DOUBLE      NOT NULL DEFAULT 0,
    `emp_interim`               DOUBLE      NOT NULL DEFAULT 0,
    `emp_hra`                   DOUBLE      NOT NULL DEFAULT 0,
    `emp_cca`                   DOUBLE      NOT NULL DEFAULT 0,
    `emp_performance_incentive` DOUBLE      NOT NULL DEFAULT 0,
    `emp_PF`                    DOUBLE      NOT NULL DEFAULT 0,
    `emp_vpf_per`               DOUBLE      NOT NULL DEFAULT 0,
    `emp_vpf_amt`               DOUBLE      NOT NULL DEFAULT 0,
    `emp_oth_additions`         DOUBLE      NOT NULL DEFAULT 0,
    `emp_gross`                 DOUBLE      NOT NULL DEFAULT 0,
    `emp_other_deductions`      DOUBLE      NOT NULL DEFAULT 0,
    `emp_net`                   DOUBLE      NOT NULL DEFAULT 0,
    `created_by`                INT         NULL DEFAULT NULL,
    `created_date`              VARCHAR(10) NULL DEFAULT NULL,
    `created_time`              VARCHAR(8)  NULL DEFAULT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The company master of the legacy company window; unrelated to
-- tarvelo.acc_companymaster, which every other window reads.
CREATE TABLE `hr0910`.`acc_companymaster` (
    `comp_code`     VARCHAR(20)  NOT NULL,
    `comp_name`     VARCHAR(100) NOT NULL DEFAULT '',
    `comp_address`  VARCHAR(150) NOT NULL DEFAULT '',
    `comp_address1` VARCHAR(150) NOT NULL DEFAULT '',
    `comp_address2` VARCHAR(150) NOT NULL DEFAULT '',
    `comp_address3` VARCHAR(150) NOT NULL DEFAULT '',
    `comp_phone`    VARCHAR(30)  NOT NULL DEFAULT '',
    `comp_fax`      VARCHAR(30)  NOT NULL DEFAULT '',
    `comp_tin`      VARCHAR(30)  NOT NULL DEFAULT '',
    `comp_vat`      VARCHAR(30)  NOT NULL DEFAULT '',
    `comp_email`    VARCHAR(100) NOT NULL DEFAULT '',
    `created_by`    INT          NULL DEFAULT NULL,
    `created_date`  VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`  VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`comp_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Read only by the legacy company window; they may stay empty but must exist.
-- Table names are case-sensitive on Linux: keep the capitals.
CREATE TABLE `hr0910`.`Companymaster` (
    `Company_name` VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `hr0910`.`advt_Companymaster` (
    `Company_code`    VARCHAR(20)  NOT NULL DEFAULT '',
    `company_name`    VARCHAR(100) NOT NULL DEFAULT '',
    `Company_contact` VARCHAR(150) NULL DEFAULT NULL,
    `Company_add1`    VARCHAR(150) NOT NULL DEFAULT '',
    `Company_add2`    VARCHAR(150) NOT NULL DEFAULT '',
    `Company_add3`    VARCHAR(150) NOT NULL DEFAULT '',
    `Company_phone`   VARCHAR(30)  NOT NULL DEFAULT '',
    `Company_email`   VARCHAR(100) NULL DEFAULT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
